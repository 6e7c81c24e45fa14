#include "engine/render/ImageLimits.h"
#include "engine/render/BitmapData.h"
#include "engine/render/PngDecodeJob.h"
#include "runtime/Error.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

// The signature and an IHDR chunk declaring the size, with nothing after: enough for the header
// check, and a file no decoder could read.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(uint8_t(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0});
    return b;
}

std::string decodeError(const std::vector<uint8_t>& bytes) {
    try {
        BitmapData::fromBytes(bytes, "big.png");
    } catch (const rt::Error& e) {
        return e.what();
    }
    return "";
}

// A real PNG file of a blank image, written by SDL_image.
std::string writePng(int width, int height) {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("quovel-image-" + std::to_string(getpid()) + "-" + std::to_string(width) + ".png"))
                           .string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return path;
}

} // namespace

TEST(ImageLimits, DeclaredSizeIsRefusedBeforeDecoding) {
    const std::string refused = "big.png does not decode as PNG: it declares ";
    struct Case {
        uint32_t width, height;
        bool tooLarge;
    } cases[] = {
        {16384, 1, false},
        {16385, 1, true},
        {1, 16385, true},
        {8000, 8000, false},
        {8000, 8001, true},
        {16384, 16384, true},
        {0xFFFFFFFF, 0xFFFFFFFF, true},
        {2696, 2478, false},
    };
    for (const Case& c : cases) {
        std::string error = decodeError(pngHeader(c.width, c.height));
        // Sizes within the limits reach the decoder, which fails on the missing image data.
        EXPECT_EQ(error.rfind(refused, 0) == 0, c.tooLarge) << c.width << " x " << c.height << ": " << error;
        EXPECT_EQ(error.rfind("big.png does not decode as PNG: ", 0), 0u) << error;
    }
    EXPECT_EQ(decodeError(pngHeader(16385, 1)),
              refused + "16385 x 1 pixels, more than 16384 on a side or 64000000 in all");
    EXPECT_EQ(decodeError({'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}),
              "big.png does not decode as PNG: no PNG signature");
    EXPECT_EQ(decodeError({}), "big.png does not decode as PNG: the file is empty");
}

namespace {
// Real encoder output, read as bytes: the path loader only opens files in the working folder.
rt::Ref<BitmapData> decodeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return BitmapData::fromBytes(bytes, path);
}
} // namespace

TEST(ImageLimits, RealFilesAtAndOverTheSideLimit) {
    std::string atLimit = writePng(16384, 1), over = writePng(16385, 1);
    EXPECT_EQ(decodeFile(atLimit)->get_width(), 16384);
    try {
        decodeFile(over);
        ADD_FAILURE() << "a 16385-pixel-wide image decoded";
    } catch (const rt::Error& e) {
        EXPECT_NE(std::string(e.what()).find("it declares 16385 x 1 pixels"), std::string::npos) << e.what();
    }
    std::filesystem::remove(atLimit);
    std::filesystem::remove(over);
}

TEST(ImageLimits, NewImagesKeepToTheLimitsToo) {
    EXPECT_EQ(rt::make<BitmapData>(16384, 2)->get_height(), 2);
    EXPECT_THROW(rt::make<BitmapData>(16385, 1), rt::Error);
    EXPECT_THROW(rt::make<BitmapData>(10000, 10000), rt::Error);
    EXPECT_TRUE(ImageLimits::fits(0, 0));
}

namespace {

std::string errorOf(const std::function<void()>& make) {
    try {
        make();
    } catch (const rt::Error& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(ImageLimits, TheImagesHeldAtOnceShareABudget) {
    ImageLimits::setHeldBudget(int64_t(8) << 20);
    // 1024 x 1024 takes 4 MB: one beside whatever is held already fits, a third does not.
    auto first = rt::make<BitmapData>(1024, 1024);
    auto second = rt::make<BitmapData>(1024, 1000);
    std::string refused = errorOf([] { rt::make<BitmapData>(1024, 1024); });
    EXPECT_EQ(refused.rfind("A new image is 1024 x 1024 pixels, and with the ", 0), 0u) << refused;
    EXPECT_NE(refused.find("more than the 8 MB budget"), std::string::npos) << refused;
    // A load the budget refuses is one line and a blank image, refused before decoding: the
    // header alone would not decode.
    testing::internal::CaptureStdout();
    auto blank = BitmapData::fromBytes(pngHeader(1024, 1024), "big.png");
    std::string logged = testing::internal::GetCapturedStdout();
    EXPECT_EQ(blank->get_width(), 1);
    EXPECT_EQ(blank->getPixel32(0, 0), 0);
    EXPECT_NE(logged.find("big.png is 1024 x 1024 pixels, and with the "), std::string::npos) << logged;
    EXPECT_NE(logged.find("more than the 8 MB budget; showing a blank image\n"), std::string::npos) << logged;
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    first = nullptr; // freed images give their memory back
    EXPECT_EQ(rt::make<BitmapData>(1024, 1024)->get_width(), 1024);
    second->dispose(); // so do disposed ones
    EXPECT_EQ(rt::make<BitmapData>(1024, 1024)->get_width(), 1024);
    ImageLimits::setHeldBudget(ImageLimits::kDefaultHeldBytes);
}

TEST(ImageLimits, ADecodeOnAWorkerThatTheBudgetNoLongerTakesIsBlank) {
    std::string path = writePng(1024, 1024);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ImageLimits::setHeldBudget(int64_t(8) << 20);
    // The header fits when the job starts; what the screen takes meanwhile leaves no room.
    PngDecodeJob job(bytes, "art.png");
    auto meanwhile = rt::make<BitmapData>(1024, 1500);
    testing::internal::CaptureStdout();
    auto taken = job.take();
    std::string logged = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->get_width(), 1);
    EXPECT_NE(logged.find("art.png is 1024 x 1024 pixels"), std::string::npos) << logged;
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    ImageLimits::setHeldBudget(ImageLimits::kDefaultHeldBytes);
    std::filesystem::remove(path);
}
