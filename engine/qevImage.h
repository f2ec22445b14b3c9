#pragma once
// STAND-IN: minimal declaration of the engine's image classes so the image table
// builds on this branch. The real header replaces this file.
#include <cstdint>
#include "engine/qevTypes.h"

class qevImageImpl;

class qevImage {
public:
    explicit qevImage(const char* fileName);
    qevImage(int width, int height, bool hasAlpha);
    qevImage();
    virtual ~qevImage();

    int32_t GetWidth() const;
    int32_t GetHeight() const;
    bool HasAlpha() const;

protected:
    qevImageImpl* m_impl = nullptr;
    int32_t m_width = 0;
    int32_t m_height = 0;
};

class qevImageGrid : public qevImage {
public:
    qevImageGrid(const char* fileName, int columns, int rows);
    qevImageGrid(const char* baseName, const char* extension, int tilesAcross, int tilesDown, int columns, int rows);
    ~qevImageGrid() override;

    int32_t GetColumns() const;
    int32_t GetFrameCount() const;
    void GetFrameRect(int frame, qevRect& out);

protected:
    int32_t m_columns = 0;
    int32_t m_rows = 0;
};

class qevImageStrip : public qevImageGrid {
public:
    qevImageStrip(const char* fileName, int frameCount);
};
