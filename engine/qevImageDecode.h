#pragma once
// Reading picture files. A file SDL_image decodes becomes the runs of a qevSprite in one
// pass, a few rows at a time, without a whole 32-bit copy of the picture; the pictures
// asked for ahead are read on worker threads and handed over on the main thread.
#include <SDL.h>
#include <string>
#include <vector>

class qevSprite;

// One file, read.
struct qevDecodedPicture {
    SDL_Surface* surface = nullptr;  // ARGB8888, kept whole when it cannot be runs (owned)
    qevSprite* sprite = nullptr;     // owned
    bool missing = false;            // unreadable: a clear 100 x 100 stand-in
    void Free();
};

// What one picture object reads: its files by full path (a tiled sheet's tiles row by
// row, tilesAcross to a row) and the frames across the sheet it is cut into (0: not cut).
struct qevPictureRequest {
    std::vector<std::string> paths;
    int columns = 0;
    int tilesAcross = 1;

    std::string Key() const;
};

namespace qevPictures {

// A clear surface with red in the lowest byte and alpha in the highest.
SDL_Surface* CreateBlankSurface(int width, int height);
// A clear picture of the size, in bands of bandWidth, marked missing.
qevDecodedPicture ClearStandIn(int width, int height, int bandWidth);
// The size a PNG or JPEG file's header gives, without reading its pixels; false for any
// other file, a header that does not read, or a side beyond 32,768.
bool ReadHeaderSize(const std::string& path, int& width, int& height);

// Reads every file of the request on this thread, one result per path.
std::vector<qevDecodedPicture> Decode(const qevPictureRequest& request);
// The picture of a surface as SDL_image decodes a file (taken, freed here), cut into
// bands of bandWidth columns (0: one band), read a few rows at a time.
qevDecodedPicture FromDecoded(SDL_Surface* decoded, int bandWidth);

// The same two, made the plain way: the whole surface converted by SDL_ConvertSurface to
// ARGB8888, cut into runs, then into bands. Kept to check the others against.
std::vector<qevDecodedPicture> DecodeWhole(const qevPictureRequest& request);
qevDecodedPicture FromDecodedWhole(SDL_Surface* decoded, int bandWidth);

// Begins reading the request on the worker threads (main thread only). Asking again for
// a request already waiting does nothing.
void Prefetch(const qevPictureRequest& request);
// The pictures of a prefetched request, waited for (or read here when no worker has
// begun it); false when it was not asked for. Main thread only.
bool Take(const qevPictureRequest& request, std::vector<qevDecodedPicture>& out);
// Waits for the workers to finish and frees whatever was not taken.
void DropPrefetched();
// The workers read what is asked of them (it stays to be taken) and end; their buffers
// go with them. A later Prefetch starts them again.
void EndWorkers();

// Frees this thread's reading buffers, which are kept from picture to picture.
void ReleaseBuffers();

}  // namespace qevPictures
