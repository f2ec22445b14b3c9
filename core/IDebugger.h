#pragma once
// Something that can print its numbers on the debug overlay.
class IDebugger {
public:
    virtual void DrawDebug() = 0;

protected:
    ~IDebugger() = default;
};
