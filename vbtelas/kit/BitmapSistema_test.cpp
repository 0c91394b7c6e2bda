/*
 * Checks the colour mapping and the decoding on small DIBs built by hand, and the button size of
 * the tool bar. Dib writes a 40-byte header and appends the table and pixels given. Sistema
 * answers with fixed colours whose three channels all differ, so red and blue taken in the wrong
 * order would show.
 */
#include "vbtelas/kit/BitmapSistema.h"

#include <gtest/gtest.h>

#include <cstring>

#include "vbtelas/kit/QHZVToolBar.h"

namespace {

// A DIB header of the size, bit count, then the colour table and pixels.
std::vector<uint8_t> Dib(int32_t largura, int32_t altura, uint16_t bits,
                         const std::vector<uint8_t>& resto) {
    // Header fields not copied in below stay zero.
    std::vector<uint8_t> b(40 + resto.size(), 0);
    uint32_t tamanho = 40;
    uint16_t planos = 1;
    std::memcpy(&b[0], &tamanho, 4);
    std::memcpy(&b[4], &largura, 4);
    std::memcpy(&b[8], &altura, 4);
    std::memcpy(&b[12], &planos, 2);
    std::memcpy(&b[14], &bits, 2);
    for (size_t i = 0; i < resto.size(); ++i) b[40 + i] = resto[i];
    return b;
}

uint32_t Sistema(int32_t indice) {
    switch (indice) {
        case COLOR_BTNFACE: return 0x00112233;  // r 33, g 22, b 11
        case COLOR_BTNSHADOW: return 0x00445566;
        case COLOR_BTNTEXT: return 0x00778899;
        default: return 0x00AABBCC;
    }
}

TEST(BitmapSistema, Rows24BitsOneAndThreePixelsWideKeepTheirPadding) {
    // 1 pixel: 3 bytes + 1 padding; two rows: light grey, then orange.
    std::vector<uint8_t> um = Dib(1, 2, 24, {0xC0, 0xC0, 0xC0, 0xEE, 0x00, 0x80, 0xFF, 0xEE});
    ASSERT_TRUE(MapeiaCoresDIB(um, kMapaBarraFerramentas, 4, Sistema));
    // The whole pixel area is compared: the 0xEE padding must survive, and orange has no mapping.
    EXPECT_EQ(std::vector<uint8_t>(um.begin() + 40, um.end()),
              (std::vector<uint8_t>{0x11, 0x22, 0x33, 0xEE, 0x00, 0x80, 0xFF, 0xEE}));
    // 3 pixels: 9 bytes + 3 padding: black, white, dark grey.
    std::vector<uint8_t> tres = Dib(3, 1, 24, {0, 0, 0, 0xFF, 0xFF, 0xFF, 0x80, 0x80, 0x80, 0xC0, 0xC0, 0xC0});
    ASSERT_TRUE(MapeiaCoresDIB(tres, kMapaBarraFerramentas, 4, Sistema));
    // The padding is itself three 0xC0 bytes, which would turn into the button face colour if the
    // loop ran one pixel too far.
    EXPECT_EQ(std::vector<uint8_t>(tres.begin() + 40, tres.end()),
              (std::vector<uint8_t>{0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0x44, 0x55, 0x66, 0xC0, 0xC0, 0xC0}));
}

TEST(BitmapSistema, PaletteOfFourBitsMapsMatchingEntriesOnly) {
    std::vector<uint8_t> paleta(16 * 4, 0x10);  // entries nobody maps
    // The entry's fourth byte stays 0x10: it is no part of the colour and must not prevent the
    // match.
    paleta[0 * 4 + 0] = paleta[0 * 4 + 1] = paleta[0 * 4 + 2] = 0xC0;  // light grey at 0
    // The first byte holds both pixels, index 0 and then index 1; the other three pad the row to 4
    // bytes.
    std::vector<uint8_t> pixels = {0x01, 0x00, 0x00, 0x00};  // one row of 2 pixels
    paleta.insert(paleta.end(), pixels.begin(), pixels.end());
    std::vector<uint8_t> dib = Dib(2, 1, 4, paleta);
    ASSERT_TRUE(MapeiaCoresDIB(dib, kMapaBarraFerramentas, 4, Sistema));
    // Offset 40 is the blue of entry 0 and 42 its red, so 0x00112233 is stored as 11 22 33.
    EXPECT_EQ(dib[40], 0x11);
    EXPECT_EQ(dib[42], 0x33);
    EXPECT_EQ(dib[44], 0x10);  // entry 1 kept
    wxImage img = ImagemDeDIB(dib);
    ASSERT_TRUE(img.IsOk());
    EXPECT_EQ(img.GetRed(0, 0), 0x33);  // index 0
    EXPECT_EQ(img.GetRed(1, 0), 0x10);  // index 1
}

TEST(BitmapSistema, OtherBitCountsAndShortBuffersAreRefused) {
    std::vector<uint8_t> dezesseis = Dib(1, 1, 16, {0, 0, 0, 0});
    EXPECT_FALSE(MapeiaCoresDIB(dezesseis, kMapaBarraFerramentas, 4, Sistema));
    // Four rows of 12 bytes would need 48 bytes of pixels, and only 3 are given.
    std::vector<uint8_t> curto = Dib(4, 4, 24, {0, 0, 0});
    EXPECT_FALSE(MapeiaCoresDIB(curto, kMapaBarraFerramentas, 4, Sistema));
    EXPECT_FALSE(ImagemDeDIB(curto).IsOk());
}

TEST(CQHZVToolBar, ButtonsAreTheImagePlusSeven) {
    // 16 + 7 is 23 wide and 15 + 7 is 22 high.
    EXPECT_EQ(CQHZVToolBar::TamanhoBotao(16, 15), wxSize(23, 22));
}

}  // namespace
