#include "vbnucleo/integracao/QHIndiceProdutoVelmo.h"

#include <cctype>
#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferProdutoServico.h"
#include "vbnucleo/arquivos/RegCadastrosProdutosChave.h"
#include "vbnucleo/integracao/ServidorConexaoVelmoComum.h"

using namespace velmo;

std::string CQHIndiceProdutoVelmo::Normaliza(const char* texto) {
    std::string s(texto, strnlen(texto, 18));
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

long CQHIndiceProdutoVelmo::Carrega(CQHArqBufferProdutoServico* buffer,
                                    const IdentidadeArquivo& codigos,
                                    const IdentidadeArquivo& grades) {
    m_codigos.clear();
    m_porTexto.clear();
    m_porChave.clear();
    m_grades.clear();
    m_idCodigos = codigos;
    m_idGrades = grades;

    std::vector<uint8_t> registro(24);
    const int64_t n = Quantidade(buffer->ArqProdutoServicoCodigo);
    m_codigos.reserve(static_cast<size_t>(n));
    for (int64_t p = 1; p <= n; ++p) {
        if (const long r = LeRegistro(buffer->ArqProdutoServicoCodigo, p, &registro); r < 0) {
            m_idCodigos = {};
            return r;
        }
        Codigo c{};
        c.chave = U32(registro.data(), 0);
        std::memcpy(c.texto, registro.data() + 4, 18);
        c.tipo = registro[22];
        const auto i = static_cast<uint32_t>(m_codigos.size());
        m_codigos.push_back(c);
        m_porTexto[Normaliza(c.texto)].push_back(i);
        m_porChave[c.chave].push_back(i);
    }
    std::vector<uint8_t> grade(48);
    const int64_t g = Quantidade(buffer->ArqProdutoGrade);
    for (int64_t p = 1; p <= g; ++p) {
        if (const long r = LeRegistro(buffer->ArqProdutoGrade, p, &grade); r < 0) {
            m_idCodigos = {};
            return r;
        }
        // The first grade with a pointer is the one the scan finds.
        m_grades.try_emplace(U16(grade.data(), 4),
                             EntradaGrade{U32(grade.data(), 0), U16(grade.data(), 6)});
    }
    return 0;
}

bool CQHIndiceProdutoVelmo::Atual(const IdentidadeArquivo& codigos,
                                  const IdentidadeArquivo& grades) const {
    if (m_idCodigos.tamanho < 0) return false;
    return codigos == m_idCodigos && grades == m_idGrades;
}

long CQHIndiceProdutoVelmo::Procura(const char (&codigo)[18], uint8_t tipo,
                                    const Prioridades& prioridades,
                                    CQHArqBufferProdutoServico* buffer, uint32_t* chave) const {
    *chave = 0;
    const auto it = m_porTexto.find(Normaliza(codigo));
    if (it == m_porTexto.end()) return 0;
    uint8_t melhor = 255;
    for (const uint32_t i : it->second) {
        const Codigo& c = m_codigos[i];
        REG_QH_PRODUTO_SERVICO_CHAVE registroChave{};
        if (const long r =
                StatusArquivo(buffer->ArqProdutoServicoChave.LeRegistro(c.chave, &registroChave));
            r < 0) {
            return r;
        }
        if (registroChave.Excluido != 0 || registroChave.TipoProdutoServico != tipo) continue;
        const bool valido = c.tipo == kTipoCodigoPadrao || c.tipo == kTipoCodigoReferencia ||
                            c.tipo == kTipoCodigoBarras || c.tipo == kTipoCodigoGTIN;
        if (!valido || prioridades[c.tipo] >= melhor) continue;
        melhor = prioridades[c.tipo];
        *chave = c.chave;
        if (melhor == 0) break;
    }
    return 0;
}

long CQHIndiceProdutoVelmo::CodigosDaChave(uint32_t chave,
                                           _REG_QH_PRODUTO_SERVICO_CODIGOPS* codigos,
                                           const Prioridades& prioridades,
                                           char (&escolhido)[18]) const {
    const auto it = m_porChave.find(chave);
    if (it == m_porChave.end()) return 0;
    uint8_t melhor = 255;
    bool encerrada = false;
    for (const uint32_t i : it->second) {
        const Codigo& c = m_codigos[i];
        if (codigos != nullptr) {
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
        const bool valido = c.tipo == kTipoCodigoPadrao || c.tipo == kTipoCodigoReferencia ||
                            c.tipo == kTipoCodigoBarras || c.tipo == kTipoCodigoGTIN;
        if (!valido || prioridades[c.tipo] >= melhor) continue;
        melhor = prioridades[c.tipo];
        std::memcpy(escolhido, c.texto, 18);
        if (melhor == 0) {
            encerrada = true;
            if (codigos == nullptr) break;
        }
    }
    return 0;
}

bool CQHIndiceProdutoVelmo::Grade(uint32_t ponteiroVelmo, uint32_t* primeiroItem,
                                  uint16_t* itens) const {
    if (ponteiroVelmo > 0xFFFF) return false;
    const auto it = m_grades.find(static_cast<uint16_t>(ponteiroVelmo));
    if (it == m_grades.end()) return false;
    *primeiroItem = it->second.primeiro;
    *itens = it->second.itens;
    return true;
}
