// Packs a picture drawn as text into a standard .ico file.
//
// Input: "image SIZE BPP" starts an image (SIZE 16 or 32, BPP 4 or 1), followed by
// SIZE rows of SIZE characters, one per pixel: '.' is transparent, the others name
// the 16 standard colours (see kPaletteChars). Lines starting with '#' and blank
// lines are ignored.
//
// Usage: icopack INPUT.txt OUTPUT.ico [--bitmap FILE.bmp] [--png FILE.png]
// --bitmap also writes the first image's device-independent bitmap alone (header,
// palette, colour bits and mask, as it stands inside the icon); --png writes the
// first image as a PNG picture, for desktop icon themes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// One character per palette index, in the standard 16-colour order.
constexpr std::string_view kPaletteChars = "KrgybmcsdRGYBMCW";
// Has no palette index; addRow() stores it as -1.
constexpr char kTransparent = '.';

struct Rgb {
    std::uint8_t r, g, b;
};

// Entries stand in the order of kPaletteChars, so a character's position there is its index here:
// 'R' is at 9, which is {255, 0, 0}. Both tables must change together.
constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// In a 1-bit image the pixels hold 0 for black and 1 for white, not positions in kPalette. Once
// read, an image has exactly size * size pixels, and pixel (x, y) is at y * size + x.
struct Image {
    int size = 0;
    int bpp = 0;
    std::vector<int> pixels; // palette index per pixel, -1 for transparent, top row first
};

// Thrown for unusable input and caught in main(), which prints the message and exits with 1.
struct InputError {
    std::string message;
};

class Reader {
public:
    explicit Reader(std::string path) : path_(std::move(path)) {}

    // Goes through the file line by line, with rowsLeft telling whether a line is a pixel row or
    // may start a new image. Returns at least one complete image or throws.
    std::vector<Image> read() {
        std::ifstream in(path_);
        if (!in)
            fail(0, "cannot open file");
        std::vector<Image> images;
        std::string line;
        int lineNo = 0;
        int rowsLeft = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            // Removes the carriage return of a CRLF line ending, which would otherwise count as an
            // extra pixel.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Tested before blank lines and comments are skipped, so inside an image such a line
            // is taken as a row and rejected instead of silently shortening the picture.
            if (rowsLeft > 0) {
                addRow(images.back(), line, lineNo);
                --rowsLeft;
                continue;
            }
            if (line.empty() || line.front() == '#')
                continue;
            images.push_back(startImage(line, lineNo));
            rowsLeft = images.back().size;
        }
        // The file ended inside an image: a 16-row image with 6 rows left reports 10 of 16.
        if (rowsLeft > 0)
            fail(lineNo, "image ends after " + std::to_string(images.back().size - rowsLeft) + " of " +
                             std::to_string(images.back().size) + " rows");
        if (images.empty())
            fail(lineNo, "no image");
        return images;
    }

private:
    [[noreturn]] void fail(int lineNo, const std::string &what) const {
        throw InputError{path_ + ":" + std::to_string(lineNo) + ": " + what};
    }

    Image startImage(const std::string &line, int lineNo) const {
        std::istringstream words(line);
        std::string keyword;
        Image image;
        std::string rest;
        // The last read must fail, so that a line with an extra word, such as "image 16 4 x", is
        // rejected.
        if (!(words >> keyword >> image.size >> image.bpp) || keyword != "image" || (words >> rest))
            fail(lineNo, "expected \"image SIZE BPP\"");
        if (image.size != 16 && image.size != 32)
            fail(lineNo, "size must be 16 or 32");
        if (image.bpp != 1 && image.bpp != 4)
            fail(lineNo, "bits per pixel must be 1 or 4");
        image.pixels.reserve(static_cast<std::size_t>(image.size * image.size));
        return image;
    }

    void addRow(Image &image, const std::string &row, int lineNo) const {
        // The exact length keeps the y * size + x indexing of the writers valid.
        if (static_cast<int>(row.size()) != image.size)
            fail(lineNo,
                 "row has " + std::to_string(row.size()) + " pixels, expected " + std::to_string(image.size));
        for (std::size_t column = 0; column < row.size(); ++column) {
            const char c = row[column];
            if (c == kTransparent) {
                image.pixels.push_back(-1);
                continue;
            }
            const auto index = kPaletteChars.find(c);
            if (index == std::string_view::npos)
                fail(lineNo, std::string("unknown colour character '") + c + "' in column " +
                                 std::to_string(column + 1));
            // A 2-colour image indexes a black and white palette.
            if (image.bpp == 1 && c != 'K' && c != 'W')
                fail(lineNo, std::string("a 2-colour image takes only 'K' and 'W', not '") + c + "'");
            // White is at 15 in the full palette, which does not fit in one bit, so a 1-bit image
            // stores 1 for it.
            image.pixels.push_back(image.bpp == 1 ? (c == 'W' ? 1 : 0) : static_cast<int>(index));
        }
    }

    std::string path_;
};

// Little-endian, as icon and bitmap fields require: 0x1234 is written as 34 12.
void put16(std::vector<std::uint8_t> &out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t> &out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Rounds a row up to whole 32-bit units, as bitmap rows require. 16 pixels at 4 bits are 64 bits,
// giving 8 bytes; at 1 bit they are 16 bits, padded to 4 bytes.
int rowBytes(int pixels, int bpp) {
    return ((pixels * bpp + 31) / 32) * 4;
}

// The bitmap as it stands inside an icon: header with doubled height, palette,
// colour bits and the 1-bit mask, rows bottom-up.
std::vector<std::uint8_t> bitmap(const Image &image) {
    // A 32-pixel, 4-bit image has 512 colour bytes and 128 mask bytes. With the 40-byte header and
    // 64-byte palette the result is 744 bytes.
    const int colourRow = rowBytes(image.size, image.bpp);
    const int maskRow = rowBytes(image.size, 1);
    const auto colourBytes = static_cast<std::uint32_t>(colourRow * image.size);
    const auto maskBytes = static_cast<std::uint32_t>(maskRow * image.size);

    std::vector<std::uint8_t> out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(image.size));
    put32(out, static_cast<std::uint32_t>(image.size * 2));
    put16(out, 1);
    put16(out, static_cast<unsigned>(image.bpp));
    put32(out, 0); // no compression
    put32(out, colourBytes + maskBytes);
    put32(out, 0);
    put32(out, 0);
    // Zero colours used means a full palette for the bit depth, matching the 2 or 16 entries
    // written below.
    put32(out, 0);
    put32(out, 0);

    // Palette entries are stored blue, green, red and a zero byte, the reverse of Rgb's order.
    const auto put = [&out](Rgb c) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    };
    if (image.bpp == 1) {
        put(kPalette[0]);
        put(kPalette[15]);
    } else {
        for (const Rgb &c : kPalette)
            put(c);
    }

    for (int y = image.size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(colourRow), 0);
        for (int x = 0; x < image.size; ++x) {
            const int index = image.pixels[static_cast<std::size_t>(y * image.size + x)];
            if (index < 0)
                continue; // transparent: colour 0 under a set mask bit
            const int bit = x * image.bpp;
            // The leftmost pixel takes the highest bits of its byte. At 4 bits, x = 0 shifts by 4
            // and x = 1 by 0; at 1 bit, x = 10 lands in byte 1 with a shift of 5.
            const int shift = 8 - image.bpp - bit % 8;
            row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(index << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    // The mask follows the colour rows, also bottom-up. A set bit marks a transparent pixel: x =
    // 10 sets 0x20 in byte 1.
    for (int y = image.size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskRow), 0);
        for (int x = 0; x < image.size; ++x) {
            if (image.pixels[static_cast<std::size_t>(y * image.size + x)] < 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// Builds the bitmaps first, because each directory entry needs its bitmap's length and offset
// before any bitmap is written.
std::vector<std::uint8_t> iconFile(const std::vector<Image> &images) {
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (const Image &image : images)
        bitmaps.push_back(bitmap(image));

    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, static_cast<unsigned>(images.size()));
    // Picture data starts after the 6-byte header and one 16-byte entry per image. With two images
    // the first is at 38, and if it takes 744 bytes the second is at 782.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The directory gives the visible height, not the doubled one of the bitmap header.
        out.push_back(static_cast<std::uint8_t>(images[i].size));
        out.push_back(static_cast<std::uint8_t>(images[i].size));
        out.push_back(static_cast<std::uint8_t>(1 << images[i].bpp));
        out.push_back(0);
        put16(out, 1);
        put16(out, static_cast<unsigned>(images[i].bpp));
        put32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    // Must keep the order of the directory entries, since their offsets were added up in that
    // order.
    for (const auto &b : bitmaps)
        out.insert(out.end(), b.begin(), b.end());
    return out;
}

// The CRC-32 that PNG uses, over the bytes from index "from" to the end, computed bit by bit
// without a table.
std::uint32_t crc32(const std::vector<std::uint8_t> &bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG numbers and the zlib checksum are big-endian, unlike the icon fields.
void putBig32(std::vector<std::uint8_t> &out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

// Appends length, type, data and checksum. The type must have at least four characters, of which
// four are copied.
void chunk(std::vector<std::uint8_t> &png, const char *type, const std::vector<std::uint8_t> &data) {
    putBig32(png, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and data but not the
    // length.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    putBig32(png, crc32(png, start));
}

// The image as an RGBA PNG, its pixel rows kept in stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> pngFile(const Image &image) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < image.size; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < image.size; ++x) {
            const int index = image.pixels[static_cast<std::size_t>(y * image.size + x)];
            // Turns the 1 of a 1-bit image back into white's palette position, 15.
            const Rgb c = index < 0
                              ? Rgb{0, 0, 0}
                              : kPalette[static_cast<std::size_t>(image.bpp == 1 && index ? 15 : index)];
            raw.insert(raw.end(), {c.r, c.g, c.b, static_cast<std::uint8_t>(index < 0 ? 0 : 255)});
        }
    }
    // The zlib header: deflate with a 32 KB window. Read as one number, its two bytes must be
    // divisible by 31, and 0x7801 is 31 * 991.
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    // A stored block holds at most 65535 bytes because its length field has 16 bits. A 32-pixel
    // image has 32 * (1 + 32 * 4) = 4128 bytes and fits in one.
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        // The lowest bit marks the final block, and the zero bits above it mean "stored".
        zlib.push_back(last ? 1 : 0);
        put16(zlib, static_cast<unsigned>(length));
        // The complement lets a decoder check the length: 4128 is 0x1020, so 0xEFDF follows.
        put16(zlib, static_cast<unsigned>(~length & 0xFFFF));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        if (last)
            break;
    }
    // Adler-32 of the uncompressed rows, not of the blocks around them. The running sum a starts
    // at 1, and b adds up its values.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBig32(zlib, (b << 16) | a);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBig32(header, static_cast<std::uint32_t>(image.size));
    putBig32(header, static_cast<std::uint32_t>(image.size));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlib);
    chunk(png, "IEND", {});
    return png;
}

bool write(const std::string &path, const std::vector<std::uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also catches errors that appear only then. A
    // failed open makes the result false too.
    out.close();
    return !out.fail();
}

} // namespace

int main(int argc, char **argv) {
    const auto usage = [] {
        std::cerr << "usage: icopack INPUT.txt OUTPUT.ico [--bitmap FILE.bmp] [--png FILE.png]\n";
        return 2;
    };
    // The program name, two paths and option pairs make argc odd: 3, 5 or 7.
    if (argc < 3 || argc % 2 == 0)
        return usage();
    std::string bitmapPath;
    std::string pngPath;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--bitmap")
            bitmapPath = argv[i + 1];
        else if (option == "--png")
            pngPath = argv[i + 1];
        else
            return usage();
    }
    try {
        const std::vector<Image> images = Reader(argv[1]).read();
        // All outputs are built in memory before the first is written, so an input error leaves
        // existing files untouched. front() is valid because read() throws when there is no image.
        const std::pair<std::string, std::vector<std::uint8_t>> outputs[] = {
            {argv[2], iconFile(images)},
            {bitmapPath, bitmapPath.empty() ? std::vector<std::uint8_t>{} : bitmap(images.front())},
            {pngPath, pngPath.empty() ? std::vector<std::uint8_t>{} : pngFile(images.front())},
        };
        for (const auto &[path, bytes] : outputs) {
            // An empty path means the option was not given. A failed write ends the run, but files
            // already written stay.
            if (!path.empty() && !write(path, bytes)) {
                std::cerr << path << ": cannot write\n";
                return 1;
            }
        }
    } catch (const InputError &e) {
        std::cerr << e.message << '\n';
        return 1;
    }
    return 0;
}
