#include "engine/qevImageDecode.h"

#include <SDL_image.h>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <pthread.h>

#include "engine/qevSprite.h"

namespace {

// Rows converted at a time from a file's own layout: small enough to stay in cache.
constexpr int kChunkPixels = 16384;
constexpr unsigned kMaxWorkers = 3;

// What each thread keeps from picture to picture.
struct Buffers {
    qevSprite::Builder builder;
    std::vector<uint32_t> row;
};
thread_local Buffers t_buffers;

SDL_PixelFormat* AllocArgb() { return SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888); }

SDL_Surface* ConvertToArgb(SDL_Surface* s) {
    SDL_PixelFormat* format = AllocArgb();
    if (!format) return nullptr;
    SDL_Surface* out = SDL_ConvertSurface(s, format, 0);
    SDL_FreeFormat(format);
    return out;
}

// What SDL_ConvertSurface reads besides the pixels, from one surface to another.
void CopyBlitState(SDL_Surface* from, SDL_Surface* to) {
    Uint32 key = 0;
    if (SDL_GetColorKey(from, &key) == 0) SDL_SetColorKey(to, SDL_TRUE, key);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (SDL_GetSurfaceBlendMode(from, &mode) == 0) SDL_SetSurfaceBlendMode(to, mode);
    Uint8 a = 255, r = 255, g = 255, b = 255;
    if (SDL_GetSurfaceAlphaMod(from, &a) == 0) SDL_SetSurfaceAlphaMod(to, a);
    if (SDL_GetSurfaceColorMod(from, &r, &g, &b) == 0) SDL_SetSurfaceColorMod(to, r, g, b);
}

// The ARGB8888 value SDL's conversion gives each of the 256 indices of an 8-bit picture:
// every index converted once, by SDL itself, with the picture's palette and colour key.
bool IndexTable(SDL_Surface* loaded, uint32_t (&table)[256]) {
    SDL_Surface* probe = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 8, SDL_PIXELFORMAT_INDEX8);
    if (!probe) return false;
    bool ok = SDL_SetSurfacePalette(probe, loaded->format->palette) == 0;
    for (int i = 0; i < 256; ++i) static_cast<uint8_t*>(probe->pixels)[i] = static_cast<uint8_t>(i);
    CopyBlitState(loaded, probe);
    SDL_Surface* converted = ok ? ConvertToArgb(probe) : nullptr;
    SDL_FreeSurface(probe);
    if (!converted) return false;
    ok = SDL_LockSurface(converted) == 0;
    if (ok) {
        std::copy_n(static_cast<const uint32_t*>(converted->pixels), 256, table);
        SDL_UnlockSurface(converted);
    }
    SDL_FreeSurface(converted);
    return ok;
}

// Rows of a picture of any layout of whole bytes: a few rows at a time through SDL's own
// conversion, over a surface that borrows the rows.
bool AddConvertedRows(SDL_Surface* loaded, qevSprite::Builder& builder) {
    const int w = loaded->w, h = loaded->h, bytes = loaded->format->BytesPerPixel;
    const int chunk = std::max(1, kChunkPixels / std::max(w, 1));
    for (int y = 0; y < h; y += chunk) {
        const int rows = std::min(chunk, h - y);
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<uint8_t*>(loaded->pixels) + static_cast<size_t>(y) * loaded->pitch, w, rows, bytes * 8,
            loaded->pitch, loaded->format->format);
        if (!view) return false;
        CopyBlitState(loaded, view);
        SDL_Surface* converted = ConvertToArgb(view);
        SDL_FreeSurface(view);
        if (!converted) return false;
        bool more = true;
        for (int j = 0; j < rows && more; ++j)
            more = builder.AddRow(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                                    static_cast<size_t>(j) * converted->pitch));
        SDL_FreeSurface(converted);
        if (!more) break;
    }
    return true;
}

// Where SDL's conversion of a picture without a colour key or modulation only moves
// whole 8-bit channels (and gives alpha 255 where the layout has none), the channels'
// places in a pixel of 3 or 4 bytes.
struct Channels {
    uint32_t rMask, gMask, bMask, aMask;
    int rShift, gShift, bShift, aShift;
};

bool PlainChannels(SDL_Surface* s, Channels& c) {
    const SDL_PixelFormat* f = s->format;
    if (f->palette || (f->BytesPerPixel != 3 && f->BytesPerPixel != 4) || f->BitsPerPixel != f->BytesPerPixel * 8)
        return false;
    if (f->Rloss || f->Gloss || f->Bloss || (f->Amask && f->Aloss)) return false;
    if (SDL_HasColorKey(s)) return false;
    Uint8 a = 0, r = 0, g = 0, b = 0;
    if (SDL_GetSurfaceAlphaMod(s, &a) != 0 || SDL_GetSurfaceColorMod(s, &r, &g, &b) != 0) return false;
    if (a != 255 || r != 255 || g != 255 || b != 255) return false;
    c = Channels{f->Rmask, f->Gmask, f->Bmask, f->Amask, f->Rshift, f->Gshift, f->Bshift, f->Ashift};
    return true;
}

// Red and blue trade places (the bytes R, G, B, A of a 32-bit PNG), or nothing moves.
void SwapRedBlue(const uint8_t* src, int w, uint32_t* out) {
    for (int x = 0; x < w; ++x) {
        uint32_t v;
        std::memcpy(&v, src + 4 * x, 4);
        out[x] = (v & 0xFF00FF00u) | (v & 0xFFu) << 16 | (v >> 16 & 0xFFu);
    }
}

template <int bytes>
void MoveChannels(const uint8_t* src, int w, const Channels& c, uint32_t* out) {
    if (bytes == 4 && c.aMask == 0xFF000000u && c.gMask == 0x0000FF00u) {
        if (c.rMask == 0x000000FFu && c.bMask == 0x00FF0000u) return SwapRedBlue(src, w, out);
        if (c.rMask == 0x00FF0000u && c.bMask == 0x000000FFu) return void(std::memcpy(out, src, 4 * size_t(w)));
    }
    for (int x = 0; x < w; ++x, src += bytes) {
        uint32_t v;
        if (bytes == 4) {
            std::memcpy(&v, src, 4);
        } else {
            v = uint32_t(src[0]) | uint32_t(src[1]) << 8 | uint32_t(src[2]) << 16;
        }
        const uint32_t a = c.aMask ? (v & c.aMask) >> c.aShift : 255u;
        out[x] =
            a << 24 | ((v & c.rMask) >> c.rShift) << 16 | ((v & c.gMask) >> c.gShift) << 8 | (v & c.bMask) >> c.bShift;
    }
}

// The runs of a decoded file, read row by row; false when this layout is not read so
// (the whole surface is converted instead). sprite stays null when the picture's clear
// pixels differ.
bool BuildRuns(SDL_Surface* loaded, int bandWidth, qevSprite*& sprite) {
    sprite = nullptr;
    const SDL_PixelFormat* f = loaded->format;
    if (f->BitsPerPixel != f->BytesPerPixel * 8 || f->BytesPerPixel < 1) return false;
    const bool indexed = f->BytesPerPixel == 1 && f->palette;
    uint32_t table[256];
    if (indexed && !IndexTable(loaded, table)) return false;
    Channels channels{};
    const bool plain = !indexed && PlainChannels(loaded, channels);
    if (SDL_LockSurface(loaded) != 0) return false;
    qevSprite::Builder& builder = t_buffers.builder;
    builder.Begin(loaded->w, loaded->h, bandWidth);
    bool ok = true;
    if (indexed || plain) {
        std::vector<uint32_t>& row = t_buffers.row;
        row.resize(static_cast<size_t>(std::max(loaded->w, 1)));
        for (int y = 0; y < loaded->h; ++y) {
            const uint8_t* src = static_cast<const uint8_t*>(loaded->pixels) + static_cast<size_t>(y) * loaded->pitch;
            if (indexed)
                for (int x = 0; x < loaded->w; ++x) row[static_cast<size_t>(x)] = table[src[x]];
            else if (f->BytesPerPixel == 4)
                MoveChannels<4>(src, loaded->w, channels, row.data());
            else
                MoveChannels<3>(src, loaded->w, channels, row.data());
            if (!builder.AddRow(row.data())) break;
        }
    } else {
        ok = AddConvertedRows(loaded, builder);
    }
    SDL_UnlockSurface(loaded);
    if (ok) sprite = builder.Finish();
    return ok;
}

// The file as SDL_image gives it; a file that cannot be read is a clear stand-in.
SDL_Surface* ReadFile(const std::string& path, bool& missing) {
    SDL_Surface* loaded = path.empty() ? nullptr : IMG_Load(path.c_str());
    missing = !loaded;
    if (!loaded) loaded = qevPictures::CreateBlankSurface(100, 100);
    return loaded;
}

// The picture of a decoded file (which it takes), cut into bands of bandWidth columns.
qevDecodedPicture Finish(SDL_Surface* loaded, bool missing, int bandWidth) {
    qevDecodedPicture out;
    out.missing = missing;
    if (!loaded) return out;
    qevSprite* sprite = nullptr;
    if (BuildRuns(loaded, bandWidth, sprite) && sprite) {
        SDL_FreeSurface(loaded);
        out.sprite = sprite;
        return out;
    }
    // Clear pixels of more than one value (or a layout of part bytes): the whole
    // surface, kept as it is when its clear pixels differ.
    out.surface = ConvertToArgb(loaded);
    SDL_FreeSurface(loaded);
    out.sprite = qevSprite::FromSurface(out.surface, bandWidth);
    if (out.sprite) {
        SDL_FreeSurface(out.surface);
        out.surface = nullptr;
    }
    return out;
}

// The frames' width of the request's sheet, from the decoded files.
int BandWidthOf(const qevPictureRequest& request, const std::vector<SDL_Surface*>& loaded) {
    if (request.columns <= 0 || loaded.empty()) return 0;
    int sheetWidth = 0;
    const size_t across = std::min(loaded.size(), static_cast<size_t>(std::max(1, request.tilesAcross)));
    for (size_t c = 0; c < across; ++c) sheetWidth += loaded[c] ? loaded[c]->w : 0;
    return sheetWidth / request.columns;
}

// Every file of the request read, and which were missing.
std::vector<SDL_Surface*> ReadAll(const qevPictureRequest& request, std::vector<char>& missing) {
    std::vector<SDL_Surface*> loaded(request.paths.size());
    missing.assign(loaded.size(), 0);
    for (size_t i = 0; i < loaded.size(); ++i) {
        bool m = false;
        loaded[i] = ReadFile(request.paths[i], m);
        missing[i] = m;
    }
    return loaded;
}

// ---- Worker threads ----

struct Job {
    qevPictureRequest request;
    enum State { kQueued, kRunning, kDone } state = kQueued;
    std::vector<qevDecodedPicture> result;
};

class Pool {
public:
    ~Pool() { Stop(); }

    void Add(const qevPictureRequest& request) {
        std::unique_lock<std::mutex> lock(m_mutex);
        const std::string key = request.Key();
        if (m_jobs.count(key)) return;
        auto job = std::make_unique<Job>();
        job->request = request;
        m_queue.push_back(job.get());
        m_jobs.emplace(key, std::move(job));
        if (m_threads.size() < Workers()) m_threads.emplace_back([this] { Work(); });
        m_wake.notify_one();
    }

    bool Take(const std::string& key, std::vector<qevDecodedPicture>& out) {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = m_jobs.find(key);
        if (it == m_jobs.end()) return false;
        Job* job = it->second.get();
        if (job->state == Job::kQueued) {
            // No worker has begun it: this thread reads it rather than wait.
            m_queue.erase(std::find(m_queue.begin(), m_queue.end(), job));
            job->state = Job::kRunning;
            lock.unlock();
            std::vector<qevDecodedPicture> result = qevPictures::Decode(job->request);
            lock.lock();
            job->result = std::move(result);
            job->state = Job::kDone;
        }
        m_done.wait(lock, [job] { return job->state == Job::kDone; });
        out = std::move(job->result);
        m_jobs.erase(it);
        return true;
    }

    // The workers read what is queued (it stays to be taken) and end.
    void Finish() {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_finish = true;
            m_wake.notify_all();
        }
        Join();
    }

    void Stop() {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_stop = true;
            m_queue.clear();
            m_wake.notify_all();
        }
        Join();
        std::unique_lock<std::mutex> lock(m_mutex);
        for (auto& entry : m_jobs)
            for (qevDecodedPicture& p : entry.second->result) p.Free();
        m_jobs.clear();
    }

private:
    static size_t Workers() {
        const unsigned cores = std::thread::hardware_concurrency();
        return std::max(1u, std::min(kMaxWorkers, cores > 1 ? cores - 1 : 1u));
    }

    void Join() {
        for (std::thread& t : m_threads) t.join();
        m_threads.clear();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stop = m_finish = false;
    }

    void Work() {
        pthread_setname_np(pthread_self(), "hw-pictures");
        // SDL keeps its error text per thread and frees it only for threads it made.
        struct TlsCleanup {
            ~TlsCleanup() { SDL_TLSCleanup(); }
        } tlsCleanup;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            if (m_queue.empty() && m_finish) break;
            if (m_queue.empty()) {
                m_wake.wait(lock, [this] { return m_stop || m_finish || !m_queue.empty(); });
                continue;
            }
            Job* job = m_queue.front();
            m_queue.pop_front();
            job->state = Job::kRunning;
            lock.unlock();
            std::vector<qevDecodedPicture> result = qevPictures::Decode(job->request);
            lock.lock();
            job->result = std::move(result);
            job->state = Job::kDone;
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::map<std::string, std::unique_ptr<Job>> m_jobs;
    std::deque<Job*> m_queue;
    std::vector<std::thread> m_threads;
    bool m_stop = false, m_finish = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Whatever SDL and SDL_image set up on first use is set up here, on the main thread,
// before any worker reads a file: the loaders SDL_image starts and SDL's choice of blit.
void PrepareForWorkers() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Uint32 layouts[] = {SDL_PIXELFORMAT_INDEX8, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24,
                              SDL_PIXELFORMAT_ARGB8888};
    for (Uint32 layout : layouts) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, SDL_BITSPERPIXEL(layout), layout);
        if (!s) continue;
        if (SDL_Surface* converted = ConvertToArgb(s)) SDL_FreeSurface(converted);
        SDL_FreeSurface(s);
    }
}

}  // namespace

void qevDecodedPicture::Free() {
    if (surface) SDL_FreeSurface(surface);
    delete sprite;
    surface = nullptr;
    sprite = nullptr;
}

std::string qevPictureRequest::Key() const {
    std::string key = std::to_string(columns) + "/" + std::to_string(tilesAcross);
    for (const std::string& p : paths) key += "|" + p;
    return key;
}

namespace qevPictures {

SDL_Surface* CreateBlankSurface(int width, int height) {
    return SDL_CreateRGBSurface(0, width, height, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
}

qevDecodedPicture ClearStandIn(int width, int height, int bandWidth) {
    qevDecodedPicture out;
    out.missing = true;
    qevSprite::Builder builder;
    builder.Begin(width, height, bandWidth);
    const std::vector<uint32_t> clear(static_cast<size_t>(std::max(width, 1)), 0u);
    for (int y = 0; y < height; ++y) builder.AddRow(clear.data());
    out.sprite = builder.Finish();
    return out;
}

bool ReadHeaderSize(const std::string& path, int& width, int& height) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr uint32_t kMaxSide = 32768;
    // A photograph's frame header stands after its other headers, within the first
    // kilobytes; one further on is not looked for.
    constexpr size_t kLookAhead = 65536;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    std::vector<uint8_t> head(24);
    size_t got = SDL_RWread(file, head.data(), 1, head.size());
    const bool jpeg = got >= 4 && head[0] == 0xFF && head[1] == 0xD8;
    if (jpeg) {
        head.resize(kLookAhead);
        got += SDL_RWread(file, head.data() + got, 1, head.size() - got);
    }
    SDL_RWclose(file);
    auto big16 = [&head](size_t at) { return uint32_t(head[at]) << 8 | head[at + 1]; };
    uint32_t w = 0, h = 0;
    if (got == 24 && std::memcmp(head.data(), kPng, 8) == 0 && std::memcmp(head.data() + 12, "IHDR", 4) == 0) {
        if ((big16(8) << 16 | big16(10)) != 13) return false;
        w = big16(16) << 16 | big16(18);
        h = big16(20) << 16 | big16(22);
    } else if (jpeg) {
        // Marker segments (0xFF, kind, length) up to the frame header, which gives the size.
        size_t at = 2;
        for (;;) {
            while (at < got && head[at] == 0xFF) ++at;  // a marker and its fill bytes
            if (at + 3 > got) return false;
            const uint8_t kind = head[at];
            if (kind == 0xD9 || kind == 0xDA) return false;  // the picture's end or data first
            if (kind == 0x01 || (kind >= 0xD0 && kind <= 0xD8)) {
                ++at;
                continue;
            }
            const uint32_t length = big16(at + 1);
            if (length < 2) return false;
            const bool frame = kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
            if (frame) {
                if (length < 7 || at + 8 > got) return false;
                h = big16(at + 4);
                w = big16(at + 6);
                break;
            }
            at += 1 + length;
            if (at >= got || head[at] != 0xFF) return false;
        }
    } else {
        return false;
    }
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
    width = int(w);
    height = int(h);
    return true;
}

std::vector<qevDecodedPicture> Decode(const qevPictureRequest& request) {
    std::vector<char> missing;
    const std::vector<SDL_Surface*> loaded = ReadAll(request, missing);
    const int bandWidth = BandWidthOf(request, loaded);
    std::vector<qevDecodedPicture> out(loaded.size());
    for (size_t i = 0; i < loaded.size(); ++i) out[i] = Finish(loaded[i], missing[i] != 0, bandWidth);
    return out;
}

qevDecodedPicture FromDecoded(SDL_Surface* decoded, int bandWidth) { return Finish(decoded, false, bandWidth); }

std::vector<qevDecodedPicture> DecodeWhole(const qevPictureRequest& request) {
    std::vector<char> missing;
    const std::vector<SDL_Surface*> loaded = ReadAll(request, missing);
    const int bandWidth = BandWidthOf(request, loaded);
    std::vector<qevDecodedPicture> out(loaded.size());
    for (size_t i = 0; i < loaded.size(); ++i) {
        out[i] = FromDecodedWhole(loaded[i], bandWidth);
        out[i].missing = missing[i] != 0;
    }
    return out;
}

qevDecodedPicture FromDecodedWhole(SDL_Surface* decoded, int bandWidth) {
    qevDecodedPicture p;
    if (!decoded) return p;
    p.surface = ConvertToArgb(decoded);
    SDL_FreeSurface(decoded);
    p.sprite = qevSprite::FromSurface(p.surface);
    if (!p.sprite) return p;
    SDL_FreeSurface(p.surface);
    p.surface = nullptr;
    if (bandWidth > 0 && bandWidth < p.sprite->Width() && p.sprite->BandWidth() != bandWidth) {
        qevSprite* banded = p.sprite->Rebanded(bandWidth);
        delete p.sprite;
        p.sprite = banded;
    }
    return p;
}

void Prefetch(const qevPictureRequest& request) {
    PrepareForWorkers();
    ThePool().Add(request);
}

bool Take(const qevPictureRequest& request, std::vector<qevDecodedPicture>& out) {
    return ThePool().Take(request.Key(), out);
}

void DropPrefetched() { ThePool().Stop(); }

void EndWorkers() { ThePool().Finish(); }

void ReleaseBuffers() {
    t_buffers.builder.Release();
    std::vector<uint32_t>().swap(t_buffers.row);
}

}  // namespace qevPictures
