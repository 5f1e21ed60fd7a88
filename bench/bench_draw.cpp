// Frame cost of a busy game screen, headless: a full-screen JPEG background,
// 80 turned cards with alpha, 300 small additive particles and 20 lines of
// text. Prints the median frame time and, last, its ratio to a 60 Hz frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "services/Platform.h"

namespace {

// Warm-up frames are drawn but not timed; the measured frames carry their frame numbers on, so the
// animation continues without a jump.
constexpr int WARM_UP_FRAMES = 30;
constexpr int MEASURED_FRAMES = 300;

// Smooth colour waves with some grain, like a photo background.
svc::TPixmap photoLikePixmap(int w, int h) {
    svc::TPixmap pixmap(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int grain = int((x * 7919u + y * 104729u) % 17);
            // The channels stay in range: r 30 to 166, g 70 to 186, b 40 to 136, so no channel
            // spills into the next one when shifted.
            int r = 90 + int(60 * std::sin(x * 0.01)) + grain;
            int g = 120 + int(50 * std::cos(y * 0.013)) + grain;
            int b = 80 + int(40 * std::sin((x + y) * 0.007)) + grain;
            pixmap.at(x, y) = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
        }
    }
    return pixmap;
}

svc::TImagePtr loadBackground() {
    // The content's JPEG is used when it is a regular file and loads; otherwise a made-up pixmap
    // of the same screen size stands in.
    std::string path = BRODLIN_CONTENT_DIR "/gfx/gui/loading/back.jpg";
    if (svc::fileType(path) == svc::FILE_REGULAR) {
        if (svc::TImagePtr image = svc::loadImage(path)) return image;
    }
    return svc::loadImage(photoLikePixmap(1024, 768));
}

// An 80x120 card: a coloured face, a darker frame and rounded, soft corners.
svc::TImagePtr makeCard(uint32_t face) {
    constexpr int W = 80, H = 120, R = 8;
    svc::TPixmap pixmap(W, H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Clamping to the inner rectangle gives d = 0 inside it and the distance to a corner's
            // centre near the corners. At (0,0) d is about 11.3, so the pixel is skipped. At (3,3)
            // d is about 7.07, so alpha is 255 * 0.93, about 237.
            float cx = float(std::clamp(x, R, W - 1 - R)), cy = float(std::clamp(y, R, H - 1 - R));
            float d = std::hypot(x - cx, y - cy);
            if (d > R) continue;
            uint32_t alpha = d > R - 1 ? uint32_t(255 * (R - d)) : 255;
            // A 3-pixel border takes the dark frame colour instead of the face.
            bool frame = x < 3 || y < 3 || x >= W - 3 || y >= H - 3;
            pixmap.at(x, y) = alpha << 24 | (frame ? 0x202020 : face);
        }
    }
    svc::TImagePtr card = svc::loadImage(pixmap, svc::IMAGE_FILTERED);
    svc::midHandleImage(card);
    return card;
}

svc::TImagePtr makeSpark() {
    constexpr int S = 16;
    svc::TPixmap pixmap(S, S);
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            // Distance from the centre, scaled by 8, so alpha falls from 255 at the middle to 0 at
            // 8 pixels. The corner (0,0) gives 1.33 and clamps to 0.
            float d = std::hypot(x - 7.5f, y - 7.5f) / 8.0f;
            pixmap.at(x, y) = uint32_t(255 * std::max(0.0f, 1.0f - d)) << 24 | 0xFFFFFF;
        }
    }
    svc::TImagePtr spark = svc::loadImage(pixmap, svc::IMAGE_FILTERED);
    svc::midHandleImage(spark);
    return spark;
}

struct TScene {
    svc::TImagePtr background;
    std::vector<svc::TImagePtr> cards;
    svc::TImagePtr spark;
};

void drawFrame(const TScene& scene, int frame) {
    svc::clearScreen();
    svc::resetDrawState();
    svc::drawImage(scene.background, 0, 0);

    for (int i = 0; i < 80; ++i) {
        // Each card turns one degree per frame from its own start, e.g. i = 1 at frame 0 gives 37
        // degrees.
        svc::setRotation(float((i * 37 + frame) % 360));
        // Alpha steps through 0.6, 0.7, 0.8, 0.9 and 1.0 with i % 5.
        svc::setAlpha(0.6f + 0.4f * float(i % 5) / 4.0f);
        // Cards cycle through the four images on a grid of ten columns 95 apart and eight rows 80
        // apart; i = 79 lands at (915, 640).
        svc::drawImage(scene.cards[i % scene.cards.size()], float(60 + (i % 10) * 95),
                       float(80 + (i / 10) * 80));
    }

    // Resets the state so that the cards' rotation and alpha do not carry into the particles.
    svc::resetDrawState();
    svc::setBlend(svc::BLEND_LIGHT);
    for (int i = 0; i < 300; ++i) {
        // Every channel stays in 0 to 255: red 128 to 255, green 64 to 253, blue 56 to 255.
        svc::setColour(128 + i % 128, 64 + (i * 3) % 192, 255 - i % 200);
        svc::setAlpha(0.3f + float(i % 7) / 10.0f);
        float t = float(frame + i) * 0.05f;
        // The orbit grows with i: i = 0 circles at 100 by 60 pixels, i = 299 at 399 by 209.
        svc::drawImage(scene.spark, 512 + std::cos(t + i) * (100 + i),
                       384 + std::sin(t * 1.3f + i) * (60 + i / 2));
    }

    svc::resetDrawState();
    svc::setImageFont(nullptr);
    for (int line = 0; line < 20; ++line) {
        svc::drawText(
            "Line " + std::to_string(line) + ": the quick brown fox jumps over the lazy dog, 0123456789", 20,
            float(20 + line * 36));
    }
    svc::presentFrame();
}

}  // namespace

int main() {
    if (!bench::openHeadless("bench_draw")) return 1;
    TScene scene;
    scene.background = loadBackground();
    for (uint32_t face : {0xF0F0E8u, 0xE8D0D0u, 0xD0E0F0u, 0xF0E8C0u}) scene.cards.push_back(makeCard(face));
    scene.spark = makeSpark();
    // As the game keeps its card images: on one texture.
    std::vector<svc::TImagePtr> shared = scene.cards;
    shared.push_back(scene.spark);
    svc::shareTexture(shared);

    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) drawFrame(scene, frame);
    // OpenGL may finish a frame long after presentFrame returns (a software
    // OpenGL does all its work then); reading one pixel back waits for it,
    // as a swap with a real display would.
    std::vector<double> submitted, finished;
    submitted.reserve(MEASURED_FRAMES);
    finished.reserve(MEASURED_FRAMES);
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame) {
        auto start = std::chrono::steady_clock::now();
        drawFrame(scene, WARM_UP_FRAMES + frame);
        auto presented = std::chrono::steady_clock::now();
        // The pixel itself is thrown away; only the wait for the drawing counts.
        svc::grabPixmap(0, 0, 1, 1);
        auto done = std::chrono::steady_clock::now();
        // Both times start together: submitted stops at presentFrame, while finished also holds
        // the readback wait.
        submitted.push_back(std::chrono::duration<double, std::milli>(presented - start).count());
        finished.push_back(std::chrono::duration<double, std::milli>(done - start).count());
    }
    double medianMs = bench::median(finished);
    std::printf("frames: %d\n", MEASURED_FRAMES);
    std::printf("renderer: %s\n", svc::rendererName().c_str());
    std::printf("median submit (until presentFrame returns): %.3f ms\n", bench::median(submitted));
    std::printf("median frame (until drawn): %.3f ms\n", medianMs);
    // A ratio of 1 uses the whole 60 Hz budget of 16.667 ms; e.g. 8.333 ms gives 0.5.
    std::printf("ratio: %.3f\n", medianMs / bench::FRAME_60HZ_MS);
    std::fflush(stdout);
    svc::shutdownPlatform();
    return 0;
}
