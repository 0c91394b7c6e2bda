/*
 * Decodes an uncompressed .bmp into an RGB wxImage and paints parts of it. Load reads the file and
 * hands its bytes to LoadBytes, which checks the headers, the colour table and the row sizes in
 * that order before it touches a pixel. Both begin with Limpa, and the members are filled only at
 * the end, so a refused file leaves the loader empty.
 */
#include "vbtelas/kit/QHBitmapLoader.h"

#include <cstdlib>
#include <cstring>

#include <wx/bitmap.h>
#include <wx/dc.h>

#include "plataforma/SistemaArquivos.h"

namespace {

constexpr size_t kCabecalhoArquivo = 14;
constexpr uint32_t kCabecalhoCore = 12;
constexpr uint32_t kCabecalhoInfo = 40;
constexpr size_t kTamanhoMaximo = 256u * 1024 * 1024;

// Built byte by byte, lowest first, so neither the alignment of p nor the machine's byte order
// matters.
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

void CQHBitmapLoader::Limpa() {
    m_imagem = wxImage();
    m_paleta.clear();
    m_largura = m_altura = 0;
}

bool CQHBitmapLoader::Load(const std::string& arquivo) {
    Limpa();
    std::string bytes;
    if (!sistemaarquivos::LeArquivoInteiro(arquivo, &bytes, kTamanhoMaximo)) return false;
    return LoadBytes(bytes);
}

bool CQHBitmapLoader::LoadBytes(const std::string& bytes) {
    Limpa();
    // The extra 4 bytes let the size field of the next header be read below.
    if (bytes.size() < kCabecalhoArquivo + 4 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const auto* dib = reinterpret_cast<const uint8_t*>(bytes.data()) + kCabecalhoArquivo;
    const uint64_t tamanho = bytes.size() - kCabecalhoArquivo;

    const uint32_t cabecalho = U32(dib);
    const bool core = cabecalho == kCabecalhoCore;
    if (!core && cabecalho < kCabecalhoInfo) return false;
    if (cabecalho > tamanho) return false;
    int64_t largura = 0, altura = 0;
    uint32_t bits = 0, compressao = 0, usadas = 0;
    if (core) {
        largura = U16(dib + 4);
        altura = U16(dib + 6);
        bits = U16(dib + 10);
    } else {
        // Signed on purpose: a negative height marks rows stored from the top down.
        largura = static_cast<int32_t>(U32(dib + 4));
        altura = static_cast<int32_t>(U32(dib + 8));
        bits = U16(dib + 14);
        compressao = U32(dib + 16);
        usadas = U32(dib + 32);
    }
    // Compressed pixels and masks are not ours to paint.
    if (compressao != 0 || largura <= 0 || altura == 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    const bool deCimaParaBaixo = altura < 0;
    if (deCimaParaBaixo) altura = -altura;

    // The colour table: the used-colour count, else by bit count.
    uint64_t cores = usadas;
    // A zero count means the full table, 256 entries at 8 bits; above 8 bits there is none unless
    // the header states one.
    if (core || cores == 0) cores = bits <= 8 ? (uint64_t{1} << bits) : 0;
    const uint64_t bytesCor = core ? 3 : 4;
    // In 64 bits even a count of 2^32 - 1 at 4 bytes each cannot wrap round and slip past the
    // check.
    const uint64_t inicioPixels = cabecalho + cores * bytesCor;
    if (inicioPixels > tamanho) return false;
    // Rows are padded to 4 bytes: 13 pixels of 24 bits are 312 bits, (312 + 31) / 32 = 10 words,
    // 40 bytes.
    const uint64_t linha = (static_cast<uint64_t>(largura) * bits + 31) / 32 * 4;
    if (linha * static_cast<uint64_t>(altura) > tamanho - inicioPixels) return false;

    std::vector<CorRGB> paleta;
    paleta.reserve(static_cast<size_t>(cores));
    for (uint64_t i = 0; i < cores; ++i) {
        const uint8_t* c = dib + cabecalho + i * bytesCor;
        // The file stores blue, green, red.
        paleta.push_back({c[2], c[1], c[0]});
    }

    wxImage imagem(static_cast<int>(largura), static_cast<int>(altura), false);
    if (!imagem.IsOk()) return false;
    unsigned char* saida = imagem.GetData();
    for (int64_t y = 0; y < altura; ++y) {
        // In a bottom-up file of 5 rows, picture row 0 is file row 4.
        const int64_t linhaArquivo = deCimaParaBaixo ? y : altura - 1 - y;
        const uint8_t* p = dib + inicioPixels + static_cast<uint64_t>(linhaArquivo) * linha;
        for (int64_t x = 0; x < largura; ++x) {
            CorRGB c;
            if (bits <= 8) {
                const uint64_t bit = static_cast<uint64_t>(x) * bits;
                const uint8_t byte = p[bit / 8];
                // The leftmost pixel sits in the high bits: at 4 bits, x = 1 gives bit 4 and shift
                // 0, the low half of byte 0.
                const uint32_t indice = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index past the table reads nothing outside it.
                if (indice < paleta.size()) c = paleta[indice];
            } else if (bits == 16) {
                const uint16_t v = U16(p + x * 2);  // 5-5-5
                // Spreads 0..31 over 0..255: 31 gives 255 and 16 gives 131.
                c = {static_cast<uint8_t>((v >> 10 & 31) * 255 / 31),
                     static_cast<uint8_t>((v >> 5 & 31) * 255 / 31),
                     static_cast<uint8_t>((v & 31) * 255 / 31)};
            } else {
                const uint8_t* q = p + x * (bits / 8);
                c = {q[2], q[1], q[0]};
            }
            unsigned char* d = saida + (static_cast<size_t>(y) * static_cast<size_t>(largura) +
                                        static_cast<size_t>(x)) * 3;
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
        }
    }
    m_imagem = imagem;
    m_paleta = std::move(paleta);
    m_largura = static_cast<int>(largura);
    m_altura = static_cast<int>(altura);
    return true;
}

void CQHBitmapLoader::Draw(wxDC& dc, const wxRect& destino, const wxRect& origem) const {
    if (!IsValid()) return;
    wxRect parte(origem.GetLeft(), origem.GetTop(), destino.GetWidth(), destino.GetHeight());
    // Keeps GetSubImage inside the picture: from x = 80 of a picture 100 wide, a destination of 40
    // receives 20 pixels.
    parte.Intersect(wxRect(0, 0, m_largura, m_altura));
    if (parte.IsEmpty()) return;
    dc.DrawBitmap(wxBitmap(m_imagem.GetSubImage(parte)), destino.GetLeft(), destino.GetTop());
}
