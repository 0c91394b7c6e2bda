/*
 * Reads the requested documents from the base, turns each into an ERP record with an integration
 * key, hands them over and writes the answer back. Coupons and summary maps share one path:
 * PreencheEnvio fills the list, m_conexaoVelmo takes it, the SetSituacao methods store keys and
 * marks only after acceptance, and ConcluiEnvio passes on the ERP's errors and frees them. The ERP
 * answers inside the records it was sent, so these must live until the marks are stored. An
 * invoice request goes alone, with an integration record that is deleted on refusal. The public
 * requests first need an initialised server and a base that is not local.
 */
#include "vbservidor/logica/ServidorIntegracao.h"

// Hand-over of coupons, summary maps and invoice requests to the ERP, and
// the ERP's answer written back through the coupon and summary-map services.

#include <cstring>
#include <new>
#include <vector>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomNotaFiscal.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// The operations are characters, so the ERP receives their codes: '7' arrives as 55, '8' as 56 and
// '9' as 57.
constexpr uint8_t kOperacaoCupom = '7';
constexpr uint8_t kOperacaoMapaResumo = '8';
constexpr uint8_t kOperacaoNotaAvulsa = '9';

// These overloads give PreencheEnvio one name for the key of either document type; a new type sent
// through the template needs its own.
uint64_t ChaveDocumento(const CQHDadosCupom& cupom) { return cupom.GetChaveCompostaCupomFiscal(); }
uint64_t ChaveDocumento(const CQHDadosMapaResumo& mapa) { return mapa.GetChaveCompostaMapaResumo(); }

}  // namespace

// elementos must have room for every entry of dados. The first failure ends the loop, with earlier
// elements filled and later ones as the caller created them, so the caller has to release the
// whole array. Integration records already made for earlier documents are not taken back here.
template <class Dados, class Elemento>
long CServidorIntegracao::PreencheEnvio(const T_Lista<Dados>& dados, Elemento* elementos,
                                        uint8_t operacaoIntegracaoECF, uint8_t operacaoVelmo) {
    for (int i = 0; i < dados.GetQuantidade(); ++i) {
        const Dados& documento = dados.GetRef(i);
        Elemento& elemento = elementos[i];
        uint64_t chave = 0;
        REG_QH_INTEGRACAO_VELMO registro;
        // Conversion comes before Identifica, so a document that cannot be converted gets no
        // integration record.
        long status = DadosToReg(documento, &elemento);
        if (status >= 0) {
            status = Identifica(documento.GetChaveCompostaIntegracao(), operacaoIntegracaoECF,
                                ChaveDocumento(documento), operacaoVelmo, &chave, &registro);
        }
        if (status < 0) return status;
        // The key is kept in the element because the SetSituacao methods later read it from there
        // to write it into the document.
        elemento.ChaveCompostaIntegracao = chave;
        elemento.PosicaoVelmo = registro.PosicaoVelmo;
        elemento.OperacaoVelmo = registro.OperacaoVelmo;
        elemento.MesAnoVelmo = registro.MesAnoVelmo;
    }
    return 0;
}

// Picks the most specific reason available: a negative result in erro first, then its error code
// placed in the 0x8004 range, then the general refusal. Code 5, for example, becomes 0x80040005.
long CServidorIntegracao::StatusDoErro(const CQHDadosErro& erro) {
    if (erro.GetHr() < 0) return erro.GetHr();
    if (erro.GetCodigoErro() != 0) {
        // The cast to int32_t keeps the value negative where long has 64 bits; otherwise the
        // callers' status < 0 tests would miss it.
        return static_cast<int32_t>(0x80040000u | static_cast<uint32_t>(erro.GetCodigoErro()));
    }
    return HR_VELMO_INTEGRACAO_RECUSADA;
}

// Ends a list hand-over and frees erpErros on both paths. The errors are not copied when the ERP
// took the list but storing the marks failed. After a refusal they are copied and the refusal
// stays the result, even if the copy fails; after full success the result of the copy is returned.
long CServidorIntegracao::ConcluiEnvio(bool aceita, long status, REG_VQQH_PAR_LISTA* erpErros,
                                       _REG_QH_LISTA_INTEGRACAO_ERROPS* erros) {
    if (status < 0 && aceita) {
        LiberaErrosVelmo(erpErros);
        return status;
    }
    const long copia = RegToPs(*erpErros, erros);
    LiberaErrosVelmo(erpErros);
    return status < 0 ? status : copia;
}

// Finds the integration record for a document. Key 0 means that it carries none yet, so
// GeraRegistroIntegracao supplies key and record; otherwise the record behind the existing key is
// read, and a document sent again keeps its ERP position.
long CServidorIntegracao::Identifica(uint64_t chaveIntegracaoAtual, uint8_t operacaoIntegracaoECF,
                                     uint64_t chaveDocumento, uint8_t operacaoVelmo,
                                     uint64_t* chaveIntegracao, REG_QH_INTEGRACAO_VELMO* registro) {
    if (chaveIntegracaoAtual == 0) {
        return GeraRegistroIntegracao(operacaoIntegracaoECF, chaveDocumento, operacaoVelmo,
                                      chaveIntegracao, registro);
    }
    *chaveIntegracao = chaveIntegracaoAtual;
    return LeRegistroIntegracao(chaveIntegracaoAtual, registro);
}

long CServidorIntegracao::GeraIntegracaoCupomFiscal(_REG_QH_INTEGRACAO_CUPOM_FISCALPS pedido,
                                                    _REG_QH_LISTA_INTEGRACAO_ERROPS* erros) {
    // Cleared before any check, so that an early return leaves an empty list and not the caller's
    // old contents.
    if (erros != nullptr) *erros = {};
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    // An empty request succeeds before the pointers are checked, so it may come with null ones.
    if (pedido.Quantidade == 0) return 0;
    if (pedido.ChavesCompostas == nullptr || erros == nullptr) return E_INVALIDARG;

    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes(pedido.Quantidade);
    for (uint32_t i = 0; i < pedido.Quantidade; ++i) {
        std::memset(&posicoes[i], 0, sizeof posicoes[i]);
        // The read wants period and position apart, and both are packed in the composite key: a
        // daily key made from 20261210 and position 5 gives DataPosicao 20261210 and Posicao 5.
        posicoes[i].DataPosicao =
            static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(pedido.ChavesCompostas[i]));
        posicoes[i].Posicao =
            static_cast<uint32_t>(CQHChaveComposta::GetPosicao(pedido.ChavesCompostas[i]));
    }
    T_Lista<CQHDadosCupom> cupons;
    const long leitura = GetConexoes()->LePonteirosCupomFiscal(
        pedido.Quantidade, posicoes.data(), &cupons, kTipoLeituraCupomFiscal);
    // When nothing is found, the result of the read is returned as it is and the ERP is not
    // contacted.
    if (leitura < 0 || cupons.GetQuantidade() == 0) return leitura;

    REG_VQ_LISTA_CUPOM_V03 lista;
    std::memset(&lista, 0, sizeof lista);
    lista.Quantidade = static_cast<uint32_t>(cupons.GetQuantidade());
    lista.IntegrarEstoque = pedido.IntegrarEstoque;
    lista.IntegrarFinanceiro = pedido.IntegrarFinanceiro;
    // The trailing parentheses value-initialise the records. libera runs over the whole array,
    // including the ones PreencheEnvio did not reach after a failure.
    lista.Cupons = new (std::nothrow) REG_VQ_CUPOM_V03[lista.Quantidade]();
    if (lista.Cupons == nullptr) return E_OUTOFMEMORY;
    // Has to run on every way out after the allocation. It releases the contents of each record
    // first, because delete[] alone would not free what their pointers refer to.
    const auto libera = [&lista] {
        for (uint32_t i = 0; i < lista.Quantidade; ++i) Libera(&lista.Cupons[i]);
        delete[] lista.Cupons;
        lista.Cupons = nullptr;
    };

    if (const long status =
            PreencheEnvio(cupons, lista.Cupons, kIntegracaoCupomFiscal, kOperacaoCupom);
        status < 0) {
        libera();
        return status;
    }

    CQHDadosErro erro;
    REG_VQQH_PAR_LISTA erpErros{};
    const bool aceita = m_conexaoVelmo.IntegraCupomFiscal(&erro, &lista, &erpErros);
    // A hand-over the library never took changes no flag and no key.
    long status = aceita ? SetSituacaoIntegracaoCupomFiscal(lista) : StatusDoErro(erro);
    // The records may go only now, after SetSituacaoIntegracaoCupomFiscal has read keys and
    // answers from them. erpErros is a separate list and lives on until ConcluiEnvio.
    libera();
    return ConcluiEnvio(aceita, status, &erpErros, erros);
}

long CServidorIntegracao::SetSituacaoIntegracaoCupomFiscal(const REG_VQ_LISTA_CUPOM_V03& lista) {
    if (lista.Quantidade == 0) return 0;
    std::vector<_REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS> situacoes(lista.Quantidade);
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS& s = situacoes[i];
        std::memset(&s, 0, sizeof s);
        const REG_VQ_CUPOM_V03& cupom = lista.Cupons[i];
        s.ChaveCompostaCupomFiscal = cupom.ChaveCompostaCupomFiscal;
        s.ChaveCompostaIntegracao = cupom.ChaveCompostaIntegracao;
        // The Altera fields come from the request and say which marks may change; the Integrado
        // fields carry the ERP's answer. With neither requested, an answer of 1 and 1 leaves both
        // marks alone, while the key still goes along.
        s.AlteraIntegradoFinanceiro = lista.IntegrarFinanceiro;
        s.AlteraIntegradoEstoque = lista.IntegrarEstoque;
        s.IntegradoFinanceiro = cupom.IntegradoFinanceiro;
        s.IntegradoEstoque = cupom.IntegradoEstoque;
    }
    return GetConexoes()->AtualizaStatusIntegracaoCupomFiscal(lista.Quantidade, situacoes.data());
}

long CServidorIntegracao::GeraIntegracaoMapaResumo(_REG_QH_INTEGRACAO_MAPA_RESUMOPS pedido,
                                                   _REG_QH_LISTA_INTEGRACAO_ERROPS* erros) {
    if (erros != nullptr) *erros = {};
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    // Unlike for coupons, a quantity of 0 is no reason to stop here: it selects by filter, so
    // erros is needed in that case too.
    if (erros == nullptr) return E_INVALIDARG;

    T_Lista<CQHDadosMapaResumo> mapas;
    long leitura = 0;
    // Keys take precedence over the filter fields. A quantity without a key array also falls
    // through to the filter.
    if (pedido.Quantidade != 0 && pedido.ChavesCompostas != nullptr) {
        leitura = GetConexoes()->LePonteirosMapaResumo(pedido.Quantidade, pedido.ChavesCompostas,
                                                       &mapas, 0xFFFF);
    } else {
        _REG_QH_FILTRO_MAPA_RESUMOPS filtro;
        // Fields that the request does not offer stay at zero in the filter.
        std::memset(&filtro, 0, sizeof filtro);
        filtro.PonteiroFilial = pedido.PonteiroFilial;
        filtro.PonteiroECF = pedido.PonteiroECF;
        filtro.DataInicial = pedido.DataInicial;
        filtro.DataFinal = pedido.DataFinal;
        leitura = GetConexoes()->BuscaMapaResumo(filtro, &mapas);
    }
    if (leitura < 0 || mapas.GetQuantidade() == 0) return leitura;

    REG_VQQH_LISTA_MAPA_RESUMO_V03 lista;
    std::memset(&lista, 0, sizeof lista);
    lista.Quantidade = static_cast<uint32_t>(mapas.GetQuantidade());
    lista.IntegrarContabil = pedido.IntegrarContabil;
    lista.IntegrarFiscal = pedido.IntegrarFiscal;
    lista.Mapas = new (std::nothrow) REG_VQQH_MAPA_RESUMO_V03[lista.Quantidade]();
    if (lista.Mapas == nullptr) return E_OUTOFMEMORY;
    const auto libera = [&lista] {
        for (uint32_t i = 0; i < lista.Quantidade; ++i) Libera(&lista.Mapas[i]);
        delete[] lista.Mapas;
        lista.Mapas = nullptr;
    };

    if (const long status =
            PreencheEnvio(mapas, lista.Mapas, kIntegracaoMapaResumo, kOperacaoMapaResumo);
        status < 0) {
        libera();
        return status;
    }

    CQHDadosErro erro;
    REG_VQQH_PAR_LISTA erpErros{};
    const bool aceita = m_conexaoVelmo.IntegraMapaResumo(&erro, &lista, &erpErros);
    // Same order as for coupons: the marks are read from lista before libera empties it.
    long status = aceita ? SetSituacaoIntegracaoMapaResumo(lista) : StatusDoErro(erro);
    libera();
    return ConcluiEnvio(aceita, status, &erpErros, erros);
}

long CServidorIntegracao::SetSituacaoIntegracaoMapaResumo(
    const REG_VQQH_LISTA_MAPA_RESUMO_V03& lista) {
    std::vector<_REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS> situacoes;
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        const REG_VQQH_MAPA_RESUMO_V03& mapa = lista.Mapas[i];
        _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS s;
        std::memset(&s, 0, sizeof s);
        s.ChaveCompostaMapaResumo = mapa.ChaveCompostaMapaResumo;
        s.ChaveCompostaIntegracao = mapa.ChaveCompostaIntegracao;
        s.AlteraIntegradoFiscal = lista.IntegrarFiscal;
        s.AlteraIntegradoContabil = lista.IntegrarContabil;
        s.IntegradoFiscal = mapa.IntegradoFiscal;
        s.IntegradoContabil = mapa.IntegradoContabil;
        // These two values travel without an Altera field being set for them, since the request
        // only chooses between fiscal and accounting.
        s.IntegradoFinanceiro = mapa.IntegradoFinanceiro;
        s.IntegradoEstoque = mapa.IntegradoEstoque;
        situacoes.push_back(s);
    }
    if (situacoes.empty()) return 0;
    return GetConexoes()->AtualizaStatusIntegracaoMapaResumo(
        static_cast<uint32_t>(situacoes.size()), situacoes.data());
}

// Asks the ERP for an invoice for one coupon. Returns 0 without contacting it when the key has no
// period or position, and the result of the read when the coupon is not found.
long CServidorIntegracao::GeraNotaFiscal(uint64_t chaveCupomFiscal) {
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    if (GetBaseLocal()) return QH_E_TIPO_BASE;
    _REG_QH_POSICAO_CUPOMPS posicao;
    std::memset(&posicao, 0, sizeof posicao);
    posicao.DataPosicao = static_cast<uint32_t>(CQHChaveComposta::GetPeriodo(chaveCupomFiscal));
    posicao.Posicao = static_cast<uint32_t>(CQHChaveComposta::GetPosicao(chaveCupomFiscal));
    if (posicao.DataPosicao == 0 || posicao.Posicao == 0) return 0;

    T_Lista<CQHDadosCupom> cupons;
    const long leitura = GetConexoes()->LePonteirosCupomFiscal(1, &posicao, &cupons, 0xFFFFFFFF);
    if (leitura < 0 || cupons.GetQuantidade() == 0) return leitura;
    const CQHDadosCupom& cupom = cupons.GetRef(0);
    // The origin decides the operation: a stand-alone invoice coupon goes as '9', any other as
    // '7'.
    const uint8_t operacao = cupom.GetTipoOrigem() == CQHDadosCupom::kOrigemNFAvulsa
                                 ? kOperacaoNotaAvulsa
                                 : kOperacaoCupom;
    REG_VQ_CUPOM_V03 registro;
    long status = DadosToReg(cupom, &registro);
    if (status < 0) {
        Libera(&registro);
        return status;
    }
    uint64_t chaveIntegracao = 0;
    REG_QH_INTEGRACAO_VELMO integracao;
    // Does not go through Identifica: the coupon may already hold the key of its own hand-over,
    // and the invoice asks for a record of its own type.
    status = GeraRegistroIntegracao(kIntegracaoNotaFiscal, chaveCupomFiscal, operacao,
                                    &chaveIntegracao, &integracao);
    if (status < 0) {
        Libera(&registro);
        return status;
    }
    CQHDadosErro erro;
    const bool aceita =
        m_conexaoVelmo.GeraNotaFiscal(&erro, integracao.PosicaoVelmo, integracao.OperacaoVelmo,
                                      integracao.MesAnoVelmo, &registro);
    // Released before the answer is examined, so both outcomes are covered; nothing below needs
    // the record.
    Libera(&registro);
    if (!aceita) {
        // Without this, the record of a refused request would stay active. The caller gets the
        // ERP's reason as the result.
        ExcluiRegistroIntegracao(chaveIntegracao);
        return StatusDoErro(erro);
    }
    CQHDadosCupomNotaFiscal nota;
    // The key reaches the coupon only after acceptance, and nota carries nothing else that is set
    // here.
    nota.SetChaveCompostaIntegracao(chaveIntegracao);
    return GetConexoes()->GravaIntegracaoNotaFiscal(chaveCupomFiscal, &nota);
}

// Makes a deep copy, so that the ERP's list can be freed straight afterwards. The caller owns the
// result. If a text cannot be allocated, the entries copied so far stay in erros for the caller to
// release.
long CServidorIntegracao::RegToPs(const REG_VQQH_PAR_LISTA& erpErros,
                                  _REG_QH_LISTA_INTEGRACAO_ERROPS* erros) {
    *erros = {};
    if (erpErros.Quantidade == 0 || erpErros.Lista == nullptr) return 0;
    erros->Quantidade = erpErros.Quantidade;
    erros->Lista = new (std::nothrow) _REG_QH_INTEGRACAO_ERROPS[erpErros.Quantidade]();
    if (erros->Lista == nullptr) return E_OUTOFMEMORY;
    const auto* entradas = static_cast<const REG_VQQH_INTEGRACAO_ERRO*>(erpErros.Lista);
    for (uint32_t i = 0; i < erpErros.Quantidade; ++i) {
        const REG_VQQH_INTEGRACAO_ERRO& e = entradas[i];
        _REG_QH_INTEGRACAO_ERROPS& d = erros->Lista[i];
        d.Campo0 = e.Campo0;
        d.Campo4 = e.Campo4;
        d.Byte12 = e.Byte12;
        // Byte13 goes to Byte14, so copying fields by equal name would miss it.
        d.Byte14 = e.Byte13;
        // A null or empty text leaves Mensagem null and its length 0.
        if (e.Texto != nullptr && e.Texto[0] != '\0') {
            const std::size_t n = std::strlen(e.Texto);
            char* texto = new (std::nothrow) char[n + 1];
            if (texto == nullptr) return E_OUTOFMEMORY;
            std::memcpy(texto, e.Texto, n + 1);
            d.Mensagem = texto;
            // The length counts the terminator: a text of 17 characters gives 18.
            d.TamanhoMensagem = static_cast<uint32_t>(n + 1);
        }
    }
    return 0;
}

// Frees through VQQH_Libera and not delete[], because the memory comes from the ERP library. The
// texts go first, since their pointers are stored in the list itself. Resetting the fields means
// that a second call finds nothing to free.
void CServidorIntegracao::LiberaErrosVelmo(REG_VQQH_PAR_LISTA* erros) {
    if (erros->Lista != nullptr) {
        auto* entradas = static_cast<REG_VQQH_INTEGRACAO_ERRO*>(erros->Lista);
        for (uint32_t i = 0; i < erros->Quantidade; ++i) VQQH_Libera(entradas[i].Texto);
        VQQH_Libera(erros->Lista);
    }
    erros->Lista = nullptr;
    erros->Quantidade = 0;
}
