/*
 * Turns composite coupon keys into date-and-position pairs, reads the coupons at those positions
 * through the borrowed connection and copies them into the caller's records. Batch reads ask for
 * the header detail only, while the reload of one coupon asks for everything and then replaces the
 * registry's copy. SetConexao has to come before either, since without a connection nothing is
 * read. A negative result from the data layer ends in a fatal report; an empty answer is an
 * ordinary outcome.
 */
#include "vbnotas/logica/RegistroQHDadosCupom.h"

#include <vector>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/T_Lista.h"

namespace {

constexpr const char* kCompilacao = __DATE__ " " __TIME__;

_REG_QH_POSICAO_CUPOMPS PosicaoDaChave(uint64_t chave) {
    _REG_QH_POSICAO_CUPOMPS posicao{};
    posicao.DataPosicao = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chave));
    posicao.Posicao = static_cast<uint32_t>(CQHChaveComposta::GetPosicao(chave));
    return posicao;
}

// Callers go on as if the result were not negative, so this must not return. With no connection
// the server code is reported as 0.
[[noreturn]] void FalhaLeitura(CQHAcesso* conexao, long resultado, int32_t numero, int32_t linha) {
    const int32_t servidor =
        conexao ? static_cast<int32_t>(conexao->GetUltimoErro()->GetCodigoServidor()) : 0;
    ReportaErroFatal(static_cast<uint32_t>(resultado), numero, servidor, "VbNotasRegistro", linha,
                     kCompilacao);
}

}  // namespace

long CRegistroQHDadosCupom::LeRegistros(int quantidade, const uint64_t* chaves,
                                        CMyQHDadosCupom* registros) {
    // No connection counts as nothing read, not as a failure, so no fatal report is made.
    if (quantidade <= 0 || m_conexao == nullptr) return 0;
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes;
    posicoes.reserve(static_cast<std::size_t>(quantidade));
    for (int i = 0; i < quantidade; ++i) posicoes.push_back(PosicaoDaChave(chaves[i]));
    T_Lista<CQHDadosCupom> lidos;
    const long r = m_conexao->LePonteirosCupomFiscal(static_cast<uint32_t>(quantidade),
                                                     posicoes.data(), &lidos, kDetalheCabecalho);
    if (r < 0) FalhaLeitura(m_conexao, r, 382892, 71);
    // Bounded on both sides: a short answer must not be read past its end, nor a long one written
    // past the caller's array. Three asked and one returned gives 1.
    const int copiados = std::min(quantidade, lidos.GetQuantidade());
    for (int i = 0; i < copiados; ++i) registros[i].Copiar(&lidos.GetRef(i));
    return copiados;
}

bool CRegistroQHDadosCupom::RecarregaRegistro(int posicao, CMyQHDadosCupom* lido) {
    if (posicao < 0 || posicao >= GetQuantidade()) return false;
    const uint64_t chave = GetChavePosicao(posicao);
    // Read into a local first, so a refused read leaves both `lido` and the registry's copy as
    // they were.
    CMyQHDadosCupom cupom;
    if (!LeCupomCompleto(chave, &cupom)) return false;
    SubstituiRegistro(chave, cupom);
    if (lido) *lido = cupom;
    return true;
}

bool CRegistroQHDadosCupom::LeCupomCompleto(uint64_t chave, CMyQHDadosCupom* lido) {
    // Key 0 belongs to a coupon never stored, so there is no position to ask for.
    if (chave == 0 || m_conexao == nullptr || lido == nullptr) return false;
    const _REG_QH_POSICAO_CUPOMPS alvo = PosicaoDaChave(chave);
    T_Lista<CQHDadosCupom> lidos;
    const long r = m_conexao->LePonteirosCupomFiscal(1, &alvo, &lidos, kDetalheCompleto);
    if (r < 0) FalhaLeitura(m_conexao, r, 382884, 41);
    // A coupon removed meanwhile, or an answer for another position: nothing
    // is taken from it.
    if (lidos.GetQuantidade() < 1 || lidos.GetRef(0).GetPosicao() != alvo.Posicao ||
        lidos.GetRef(0).GetDataPosicao() != alvo.DataPosicao)
        return false;
    lido->Copiar(&lidos.GetRef(0));
    return true;
}

// The position alone decides whether a key exists: a coupon with a movement date but position 0
// still gives 0.
uint64_t CRegistroQHDadosCupom::GetChaveCupom(const CQHDadosCupom& cupom) {
    if (cupom.GetPosicao() == 0) return 0;
    _REG_QH_POSICAO_CUPOMPS posicao{};
    posicao.DataPosicao = cupom.GetDataMovimentacao();
    posicao.Posicao = cupom.GetPosicao();
    uint64_t chave = 0;
    CQHChaveComposta::GetListaChaveCompostaFromCupomFiscal(1, &posicao, &chave);
    return chave;
}

// Inverse of GetChaveCupom: the kind and module are unpacked and dropped, and just the date and
// position reach the coupon. Key 0 puts the position back to 0.
void CRegistroQHDadosCupom::SetChaveCupom(CQHDadosCupom& cupom, uint64_t chave) {
    ETipoChave tipo = TipoChaveInvalida;
    uint16_t modulo = 0;
    uint64_t periodo = 0;
    uint64_t posicao = 0;
    CQHChaveComposta::GetChaveComposta(chave, tipo, modulo, periodo, posicao);
    cupom.SetDataMovimentacao(static_cast<uint32_t>(periodo));
    cupom.SetPosicao(static_cast<uint32_t>(posicao));
}
