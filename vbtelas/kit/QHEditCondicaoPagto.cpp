/*
 * Reads, finds and lists payment conditions, and refuses those that are past their validity date.
 * The read option given to GetPosicao reaches Procura through m_detalhePosicao, not as an
 * argument.
 */
#include "vbtelas/kit/QHEditCondicaoPagto.h"

#include "vbtelas/kit/FormatacaoTelas.h"

namespace {
constexpr uint8_t kDetalhe = 1;
}  // namespace

uint32_t ModeloEditCondicaoPagto::GetPosicao(CQHDadosCondicaoPagto* registro, uint8_t detalhe) {
    m_detalhePosicao = detalhe;
    const uint32_t r = ModeloEditConsultaRegistro::GetPosicao(registro);
    // Back to 1, so that a later find with paraPosicao set does not inherit this call's option.
    m_detalhePosicao = kDetalhe;
    return r;
}

long ModeloEditCondicaoPagto::Le(uint32_t ponteiro, CQHDadosCondicaoPagto* r) {
    return GetConexoes()->LeCondicaoPagto(ponteiro, r, kDetalhe);
}

long ModeloEditCondicaoPagto::Procura(const std::string& texto, CQHDadosCondicaoPagto* r,
                                      bool paraPosicao) {
    return GetConexoes()->ExisteCondicaoPagto(texto, r, paraPosicao ? m_detalhePosicao : kDetalhe);
}

// A null pointer is refused. A validity date of 0 sets no limit, and a condition is still accepted
// on the validity date itself.
bool ModeloEditCondicaoPagto::Aceita(const CQHDadosCondicaoPagto& r) {
    if (r.GetPonteiroCondicaoPagto() == 0) return false;
    return r.GetDataValidade() == 0 || r.GetDataValidade() >= GetDataAtualComoNumero();
}

long ModeloEditCondicaoPagto::Busca(T_Lista<CQHDadosCondicaoPagto>* lista) {
    _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS filtro{};
    filtro.SomenteValidas = 1;
    return GetConexoes()->BuscaCondicaoPagto(filtro, lista, kDetalhe);
}
