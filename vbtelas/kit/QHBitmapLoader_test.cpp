/*
 * Tests the bitmap reader with files built in memory by Bmp, so each header field and pixel is
 * known. Good files are compared pixel by pixel with wxWidgets' own BMP handler; bad ones are made
 * by changing single bytes or cutting the end of a good one. The offsets used for that count from
 * the 14-byte file header, as in 14 + 32 for the used-colour count.
 */
#include "vbtelas/kit/QHBitmapLoader.h"

#include <fstream>

#include <gtest/gtest.h>
#include <wx/imagbmp.h>

#include "test/support/PastaTemporaria.h"

namespace {

// Lowest byte first, the order U32 in the loader expects.
void Poe32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}
void Poe16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

// A bottom-up .bmp of w x h whose pixel (x, y) has colour index or value
// (x * 7 + y * 3) within its range; core: the 12-byte header.
std::string Bmp(int bits, bool core, int w, int h) {
    const uint32_t cores = bits <= 8 ? (1u << bits) : 0;
    const uint32_t cabecalho = core ? 12 : 40;
    const uint32_t bytesCor = core ? 3 : 4;
    // The same padding to 4 bytes as in the loader: 13 pixels of 1 bit fill 2 bytes and the row
    // takes 4.
    const uint32_t linha = (static_cast<uint32_t>(w) * bits + 31) / 32 * 4;
    const uint32_t inicio = 14 + cabecalho + cores * bytesCor;
    std::string s = "BM";
    Poe32(s, inicio + linha * static_cast<uint32_t>(h));
    Poe32(s, 0);
    Poe32(s, inicio);
    Poe32(s, cabecalho);
    if (core) {
        Poe16(s, static_cast<uint16_t>(w));
        Poe16(s, static_cast<uint16_t>(h));
        Poe16(s, 1);
        Poe16(s, static_cast<uint16_t>(bits));
    } else {
        Poe32(s, static_cast<uint32_t>(w));
        Poe32(s, static_cast<uint32_t>(h));
        Poe16(s, 1);
        Poe16(s, static_cast<uint16_t>(bits));
        // The rest of the 40-byte header: zero compression means plain pixels, and a zero
        // used-colour count means a full table.
        for (int i = 0; i < 6; ++i) Poe32(s, 0);
    }
    for (uint32_t i = 0; i < cores; ++i) {
        // Different factors for each channel make swapped channels or a wrong index show up as a
        // different colour.
        s += static_cast<char>(i * 37 % 256);        // blue
        s += static_cast<char>(i * 91 % 256);        // green
        s += static_cast<char>(255 - i * 13 % 256);  // red
        if (!core) s += '\0';
    }
    // The last picture row is written first, since the positive height means bottom-up.
    for (int y = h - 1; y >= 0; --y) {
        std::string l(linha, '\0');
        for (int x = 0; x < w; ++x) {
            const uint32_t v = static_cast<uint32_t>(x * 7 + y * 3);
            if (bits <= 8) {
                const uint32_t bit = static_cast<uint32_t>(x) * bits;
                const uint32_t indice = v % cores;
                // Joins the index to the neighbours already in the byte: at 4 bits, x = 0 shifts
                // by 4 and x = 1 by 0.
                l[bit / 8] = static_cast<char>(static_cast<uint8_t>(l[bit / 8]) |
                                               indice << (8 - bits - bit % 8));
            } else {
                // Three bytes a pixel, so 24 is the only depth above 8 this builder can make.
                l[static_cast<size_t>(x) * 3] = static_cast<char>(v * 5);
                l[static_cast<size_t>(x) * 3 + 1] = static_cast<char>(v * 11);
                l[static_cast<size_t>(x) * 3 + 2] = static_cast<char>(v * 17);
            }
        }
        s += l;
    }
    return s;
}

class CQHBitmapLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler list is global to wxWidgets and takes ownership, so the handler is added
        // only when it is not there yet.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP)) wxImage::AddHandler(new wxBMPHandler);
    }
    std::string Grava(const std::string& nome, const std::string& bytes) {
        const std::string caminho = pasta.Arquivo(nome);
        std::ofstream(caminho, std::ios::binary) << bytes;
        return caminho;
    }
    PastaTemporaria pasta;
};

TEST_F(CQHBitmapLoaderTest, PixelsMatchWhatWxReadsForEveryDepthAndHeader) {
    for (bool core : {false, true}) {
        // A width of 13 leaves the last byte partly used at 1 and 4 bits and forces row padding at
        // each of these depths.
        for (int bits : {1, 4, 8, 24}) {
            const std::string nome = std::to_string(bits) + (core ? "c" : "i") + ".bmp";
            const std::string arquivo = Grava(nome, Bmp(bits, core, 13, 5));
            CQHBitmapLoader loader;
            ASSERT_TRUE(loader.Load(arquivo)) << nome;
            EXPECT_EQ(loader.Width(), 13);
            EXPECT_EQ(loader.Height(), 5);
            EXPECT_EQ(loader.GetPaleta().size(), bits <= 8 ? (1u << bits) : 0u) << nome;
            wxImage referencia;
            ASSERT_TRUE(referencia.LoadFile(arquivo, wxBITMAP_TYPE_BMP)) << nome;
            const wxImage& lida = loader.GetImage();
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 13; ++x) {
                    ASSERT_EQ(lida.GetRed(x, y), referencia.GetRed(x, y)) << nome << x << "," << y;
                    ASSERT_EQ(lida.GetGreen(x, y), referencia.GetGreen(x, y)) << nome;
                    ASSERT_EQ(lida.GetBlue(x, y), referencia.GetBlue(x, y)) << nome;
                }
        }
    }
}

TEST_F(CQHBitmapLoaderTest, TruncatedAndLyingFilesAreRefused) {
    const std::string bom = Bmp(8, false, 13, 5);
    std::string cores = bom;
    // The two bytes together ask for 65537 entries, 262148 bytes, while the file has 1158 in all.
    cores[14 + 32] = '\x01';  // used colours 0x00010001: a table past the end
    cores[14 + 34] = '\x01';
    std::string altura = bom;
    // Rows take 16 bytes, so 80 rows need 1280 and only the 80 bytes of 5 rows are there.
    altura[14 + 8] = '\x50';  // 80 rows
    std::string cabecalho = bom;
    // A header size of 0x7F7F, 32639 bytes, is larger than the file.
    cabecalho[14] = '\x7f';
    cabecalho[15] = '\x7f';
    std::string tipo = bom;
    tipo[1] = 'X';
    const std::vector<std::pair<const char*, std::string>> casos = {
        {"truncated", bom.substr(0, bom.size() - 1)},
        {"short", bom.substr(0, 16)},
        {"colour count", cores},
        {"height", altura},
        {"header size", cabecalho},
        {"not BM", tipo},
    };
    for (const auto& [nome, bytes] : casos) {
        CQHBitmapLoader loader;
        EXPECT_FALSE(loader.Load(Grava("x.bmp", bytes))) << nome;
        EXPECT_FALSE(loader.IsValid()) << nome;
    }
    // A failed load must also drop the picture of an earlier good one.
    CQHBitmapLoader loader;
    ASSERT_TRUE(loader.Load(Grava("ok.bmp", bom)));
    EXPECT_FALSE(loader.Load(pasta.Arquivo("nada.bmp")));
    EXPECT_FALSE(loader.IsValid());
}

TEST_F(CQHBitmapLoaderTest, IndexPastASmallTableReadsNothingOutside) {
    std::string bmp = Bmp(8, false, 4, 1);
    // Two used colours; the pixels index up to 21.
    bmp[14 + 32] = '\x02';
    const uint32_t inicio = 14 + 40 + 8;
    // Joins the headers, two table entries of 4 bytes and the single row of 4 pixels, whose
    // indices are 0, 7, 14 and 21.
    std::string curto = bmp.substr(0, 14 + 40 + 8) + bmp.substr(14 + 40 + 256 * 4, 4);
    curto[10] = static_cast<char>(inicio);
    CQHBitmapLoader loader;
    ASSERT_TRUE(loader.LoadBytes(curto));
    EXPECT_EQ(loader.GetPaleta().size(), 2u);
    // Entry 21 of the full table has red 238, so 0 shows that the pixel kept the default colour.
    EXPECT_EQ(loader.GetImage().GetRed(3, 0), 0);  // index 21: black
}

}  // namespace
