/*
 * Loads the code and grade files into memory and answers look-ups by code text, by key and by
 * grade pointer. Carrega must run first: it fills the lower-case table, on which the text hashes
 * of both the load and Procura depend, then reads the codes and the grades. Each code sits once in
 * m_codigos and is linked by position into two chains, one by text and one by key. Procura still
 * reads a key record from the buffer for each matching code, whereas CodigosDaChave and Grade work
 * from memory alone. Atual compares given identities with those noted by the last load.
 */
#include "vbnucleo/integracao/QHIndiceProdutoVelmo.h"

#include <cctype>
#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/RegCadastrosProdutosChave.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"

using namespace velmo;

namespace {

constexpr uint32_t kTamanhoCodigo = 24;
constexpr uint32_t kTamanhoGrade = 48;
// Records read per block while loading.
constexpr uint32_t kRegistrosPorBloco = 8192;

// Guards the indexing of prioridades, which has only nine slots: a type byte read from the file
// could be as high as 255, so callers test it here before using it as an index.
bool TipoValido(uint8_t tipo) {
    return tipo == kTipoCodigoPadrao || tipo == kTipoCodigoReferencia ||
           tipo == kTipoCodigoBarras || tipo == kTipoCodigoGTIN;
}

// Reads records 1..Quantidade of a file in blocks, handing each to trata.
template <class Trata>
long LeEmBlocos(CQHArqEx& arquivo, uint32_t tamanho, Trata trata) {
    const int64_t n = Quantidade(arquivo);
    std::vector<uint8_t> bloco(static_cast<size_t>(kRegistrosPorBloco) * tamanho);
    for (int64_t p = 1; p <= n;) {
        // The last block asks only for what is left: with 10000 records the first read takes 1 to
        // 8192 and the second asks for 10000 - 8193 + 1 = 1808.
        const auto pedidos =
            static_cast<uint32_t>(std::min<int64_t>(kRegistrosPorBloco, n - p + 1));
        uint32_t lidos = 0;
        // A failed read ends the load at once, but records of earlier blocks have already gone to
        // trata, so the caller decides what to do with a partial result.
        if (const int r = arquivo.LeRegistros(p, bloco.data(), pedidos, &lidos); r != 0) {
            return StatusArquivo(r);
        }
        for (uint32_t i = 0; i < lidos; ++i) trata(bloco.data() + size_t{i} * tamanho);
        // Advances by the records really read, not by those asked for, so a short block is
        // continued from where it stopped.
        p += lidos;
    }
    return 0;
}

}  // namespace

// FNV-1a over the lower-case bytes, so that codes differing only in case share a hash. It stops at
// the first zero or after 18 bytes, since a full-width code has no terminator.
uint32_t CQHIndiceProdutoVelmo::HashTexto(const char* texto,
                                          const std::array<uint8_t, 256>& minusculas) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < 18 && texto[i] != '\0'; ++i) {
        h ^= minusculas[static_cast<uint8_t>(texto[i])];
        h *= 16777619u;
    }
    return h;
}

// Multiplicative hash: the upper half of the 64-bit product spreads nearby keys before the caller
// masks the low bits. Key 1 gives 0x9E3779B9, which with a mask of 7 is bucket 1.
uint32_t CQHIndiceProdutoVelmo::HashChave(uint32_t chave) {
    return static_cast<uint32_t>((uint64_t{chave} * 0x9E3779B97F4A7C15ull) >> 32);
}

// Must agree with HashTexto on what equal means: same table, same 18-byte limit, and nothing after
// the first zero counts. Otherwise equal codes could land in different buckets and be missed.
bool CQHIndiceProdutoVelmo::MesmoTexto(const Codigo& c, const char* texto) const {
    for (size_t i = 0; i < 18; ++i) {
        const uint8_t a = m_minusculas[static_cast<uint8_t>(c.texto[i])];
        const uint8_t b = m_minusculas[static_cast<uint8_t>(texto[i])];
        if (a != b) return false;
        if (a == 0) return true;
    }
    return true;
}

long CQHIndiceProdutoVelmo::Carrega(CQHArqBufferProdutoServico* buffer,
                                    const IdentidadeArquivo& codigos,
                                    const IdentidadeArquivo& grades) {
    // The scan compares through std::tolower: the same table here.
    for (int b = 0; b < 256; ++b) m_minusculas[b] = static_cast<uint8_t>(std::tolower(b));
    m_idCodigos = codigos;
    m_idGrades = grades;
    long r = CarregaCodigos(buffer);
    if (r == 0) r = CarregaGrades(buffer);
    // Either load failing drops the identity noted above, so that it does not stay behind as that
    // of a complete index.
    if (r < 0) m_idCodigos = {};
    return r;
}

long CQHIndiceProdutoVelmo::CarregaCodigos(CQHArqBufferProdutoServico* buffer) {
    m_codigos.clear();
    m_codigos.reserve(static_cast<size_t>(Quantidade(buffer->ArqProdutoServicoCodigo)));
    const long r = LeEmBlocos(buffer->ArqProdutoServicoCodigo, kTamanhoCodigo,
                              [this](const uint8_t* registro) {
                                  // Record layout: key in bytes 0 to 3, text in 4 to 21, type in
                                  // 22. The text is copied without adding a terminator.
                                  Codigo c{};
                                  c.chave = U32(registro, 0);
                                  std::memcpy(c.texto, registro + 4, 18);
                                  c.tipo = registro[22];
                                  c.hashTexto = HashTexto(c.texto, m_minusculas);
                                  m_codigos.push_back(c);
                              });
    if (r < 0) {
        // With no codes left the look-ups return before touching the bucket arrays, which have not
        // been rebuilt for this load.
        m_codigos.clear();
        return r;
    }
    // Buckets: a power of two at least twice the codes.
    size_t baldes = 1;
    while (baldes < m_codigos.size() * 2) baldes <<= 1;
    // As the bucket count is a power of two, masking a hash equals taking its remainder. Five
    // codes give 16 buckets and mask 15; no codes give one bucket and mask 0.
    m_mascara = static_cast<uint32_t>(baldes - 1);
    m_inicioTexto.assign(baldes, kFim);
    m_inicioChave.assign(baldes, kFim);
    m_proximoTexto.assign(m_codigos.size(), kFim);
    m_proximoChave.assign(m_codigos.size(), kFim);
    // From the last code back, so that each chain runs in file order.
    for (size_t i = m_codigos.size(); i-- > 0;) {
        const Codigo& c = m_codigos[i];
        uint32_t& texto = m_inicioTexto[c.hashTexto & m_mascara];
        // Pushes the code onto the front of its chain. If positions 3 and 7 share a bucket, 7 goes
        // in first and 3 is then put before it, giving 3, 7, kFim.
        m_proximoTexto[i] = texto;
        texto = static_cast<uint32_t>(i);
        uint32_t& chave = m_inicioChave[HashChave(c.chave) & m_mascara];
        m_proximoChave[i] = chave;
        chave = static_cast<uint32_t>(i);
    }
    return 0;
}

long CQHIndiceProdutoVelmo::CarregaGrades(CQHArqBufferProdutoServico* buffer) {
    m_grades.clear();
    m_grades.reserve(static_cast<size_t>(Quantidade(buffer->ArqProdutoGrade)));
    // The first grade with a pointer is the one the scan finds.
    return LeEmBlocos(buffer->ArqProdutoGrade, kTamanhoGrade, [this](const uint8_t* grade) {
        // The pointer is the 16-bit value at byte 4, the first item is at byte 0 and the item
        // count at byte 6. try_emplace leaves an existing entry alone, so assigning instead would
        // make the last duplicate win.
        m_grades.try_emplace(U16(grade, 4), EntradaGrade{U32(grade, 0), U16(grade, 6)});
    });
}

bool CQHIndiceProdutoVelmo::Atual(const IdentidadeArquivo& codigos,
                                  const IdentidadeArquivo& grades) const {
    // A negative stored size answers false even when the caller asks with an identical identity.
    if (m_idCodigos.tamanho < 0) return false;
    return codigos == m_idCodigos && grades == m_idGrades;
}

// Walks the text chain and keeps the best candidate so far. After a negative return *chave may
// already hold an earlier candidate, so it counts only when the result is 0.
long CQHIndiceProdutoVelmo::Procura(const char (&codigo)[18], uint8_t tipo,
                                    const Prioridades& prioridades,
                                    CQHArqBufferProdutoServico* buffer, uint32_t* chave) const {
    *chave = 0;
    if (m_codigos.empty()) return 0;
    const uint32_t hash = HashTexto(codigo, m_minusculas);
    uint8_t melhor = 255;
    for (uint32_t i = m_inicioTexto[hash & m_mascara]; i != kFim; i = m_proximoTexto[i]) {
        const Codigo& c = m_codigos[i];
        // Different texts can share a bucket, and even a hash; comparing the hashes first spares
        // most of the text comparisons.
        if (c.hashTexto != hash || !MesmoTexto(c, codigo)) continue;
        REG_QH_PRODUTO_SERVICO_CHAVE registroChave{};
        if (const long r =
                StatusArquivo(buffer->ArqProdutoServicoChave.LeRegistro(c.chave, &registroChave));
            r < 0) {
            return r;
        }
        if (registroChave.Excluido != 0 || registroChave.TipoProdutoServico != tipo) continue;
        // The strict improvement keeps the first code in file order among equals, and a priority
        // of 255 can never win. With priorities 2, 1, 1 along the chain, the second code is
        // chosen.
        if (!TipoValido(c.tipo) || prioridades[c.tipo] >= melhor) continue;
        melhor = prioridades[c.tipo];
        *chave = c.chave;
        if (melhor == 0) break;
    }
    return 0;
}

// Does two jobs in one walk of the key chain: fills the code fields by type, whatever their
// priority, and picks the code of lowest priority. When none qualifies escolhido is left as the
// caller passed it, and it may come back without a terminator.
long CQHIndiceProdutoVelmo::CodigosDaChave(uint32_t chave,
                                           _REG_QH_PRODUTO_SERVICO_CODIGOPS* codigos,
                                           const Prioridades& prioridades,
                                           char (&escolhido)[18]) const {
    if (m_codigos.empty()) return 0;
    uint8_t melhor = 255;
    bool encerrada = false;
    for (uint32_t i = m_inicioChave[HashChave(chave) & m_mascara]; i != kFim;
         i = m_proximoChave[i]) {
        const Codigo& c = m_codigos[i];
        if (c.chave != chave) continue;
        if (codigos != nullptr) {
            // A later code of the same type overwrites the earlier one here, while the choice
            // below keeps the first among equal priorities.
            switch (c.tipo) {
                case kTipoCodigoPadrao:
                    CopiaTexto(codigos->CodigoPadrao, 16, c.texto, 18);
                    break;
                case kTipoCodigoReferencia:
                    CopiaTexto(codigos->CodigoReferencia, 18, c.texto, 18);
                    break;
                case kTipoCodigoBarras:
                    CopiaTexto(codigos->CodigoBarras, 16, c.texto, 18);
                    break;
                case kTipoCodigoGTIN:
                    CopiaTexto(codigos->CodigoGTIN, 16, c.texto, 18);
                    break;
                default:
                    break;
            }
        }
        if (encerrada) continue;
        if (!TipoValido(c.tipo) || prioridades[c.tipo] >= melhor) continue;
        melhor = prioridades[c.tipo];
        std::memcpy(escolhido, c.texto, 18);
        if (melhor == 0) {
            // Nothing beats priority 0, so the choice is closed; the walk goes on only when
            // codigos still has to receive the remaining codes.
            encerrada = true;
            if (codigos == nullptr) break;
        }
    }
    return 0;
}

bool CQHIndiceProdutoVelmo::Grade(uint32_t ponteiroVelmo, uint32_t* primeiroItem,
                                  uint16_t* itens) const {
    // Grades are keyed by 16 bits. Without this test 0x10005 would be cut to 5 and return another
    // pointer's grade. On false the outputs are left untouched.
    if (ponteiroVelmo > 0xFFFF) return false;
    const auto it = m_grades.find(static_cast<uint16_t>(ponteiroVelmo));
    if (it == m_grades.end()) return false;
    *primeiroItem = it->second.primeiro;
    *itens = it->second.itens;
    return true;
}
