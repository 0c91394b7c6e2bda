// The daily summary map of CQHAcessoECF, built from the printer's record of
// the last Z and the day's control log.

#include <cstring>

#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbtelas/impressora/QHAcessoECF.h"

namespace {

// Types of totalisers, a separate series from the counter types in AdicionaContadoresMapaResumo,
// where 2 and 6 mark other things.
constexpr uint8_t kTipoNaoFiscal = 2;
constexpr uint8_t kTipoICMS = 6;
constexpr uint8_t kTipoISSQN = 13;

void AdicionaContador(CQHDadosMapaResumo* mapa, uint32_t valor, uint8_t tipo) {
    CQHDadosMapaResumoContador contador;
    contador.SetValor(valor);
    contador.SetTipo(tipo);
    mapa->AdicionaContador(contador);
}

// Non-fiscal totalisers are told apart by description and carry no rate; the overload below takes
// a rate instead.
void AdicionaTotalizador(CQHDadosMapaResumo* mapa, CY valor, const std::string& descricao,
                         uint8_t sequencia) {
    CQHDadosMapaResumoTotalizador t;
    t.SetValor(valor);
    t.SetDescricao(descricao);
    t.SetSequencia(sequencia);
    t.SetTipo(kTipoNaoFiscal);
    mapa->AdicionaTotalizadorNF(t);
}

void AdicionaTotalizador(CQHDadosMapaResumo* mapa, CY valor, CY aliquota, uint8_t sequencia,
                         uint8_t tipo) {
    CQHDadosMapaResumoTotalizador t;
    t.SetValor(valor);
    t.SetAliquota(aliquota);
    t.SetSequencia(sequencia);
    t.SetTipo(tipo);
    // Any type other than ISSQN goes to the ICMS list.
    if (tipo == kTipoISSQN) {
        mapa->AdicionaTotalizadorISSQN(t);
    } else {
        mapa->AdicionaTotalizadorICMS(t);
    }
}

// The used-entry counts come from the driver: one above its array makes the
// record unreadable rather than read past it.
bool ContagensValidas(const REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z) {
    // A count equal to the array's size is valid, as the loops stop one below it. All four counts
    // are checked because each of them bounds a loop further down.
    return z.QuantidadeAliquotas <= std::size(z.Aliquotas) &&
           z.QuantidadeNaoFiscais <= std::size(z.NaoFiscais) &&
           z.QuantidadeCON <= std::size(z.CON) && z.QuantidadeCER <= std::size(z.CER);
}

}  // namespace

// Operation 18 is logged with the last record's movement date. GetInfoLogCOOCupons later takes the
// day to search from the last control record, so the printer's newer date here could send it to
// the wrong day.
bool CQHAcessoECF::GravarMapaResumo() {
    if (!GravaLogOperacao(18, nullptr, true)) return false;
    return ArmazenaMapaResumo();
}

// Builds and stores the map, then logs the outcome: 17 stored, 19 not built, 16 not stored. The
// outcome record is a copy of base when one is given, otherwise of the last control record.
bool CQHAcessoECF::ArmazenaMapaResumo(const CQHDadosControleEmissorECF* base) {
    auto copia = [&](unsigned short operacao) {
        if (!base) return CopiaLogOperacao(operacao);
        CQHDadosControleEmissorECF registro;
        // GravaLogOperacao takes a non-const pointer, so base is copied first.
        registro.Copiar(base);
        return GravaLogOperacao(operacao, &registro, false);
    };
    CQHDadosMapaResumo mapa;
    if (!CarregarDadosMapaResumo(&mapa)) {
        copia(19);
        // Cleared after the log copy, whose own result is ignored, so that 295 replaces whatever
        // message the failed steps left.
        GetConexoes()->GetUltimoErro()->Limpar();
        return SetAviso(295);
    }
    uint64_t chave = 0;
    if (GetConexoes()->GravaMapaResumo(0, &mapa, &chave) < 0) {
        copia(16);
        GetConexoes()->GetUltimoErro()->Limpar();
        return SetAviso(181);
    }
    // False at this point means that the outcome record failed; the map itself is already stored.
    return copia(17);
}

// Reads the Z once and passes it to the three filling steps, which stop at the first failure. The
// counts are checked before any step loops over them, and the map is cleared after a good read, so
// an unreadable Z leaves it as it was.
bool CQHAcessoECF::CarregarDadosMapaResumo(CQHDadosMapaResumo* mapa) {
    REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z;
    std::memset(&z, 0, sizeof z);
    if (!m_conexao->DadosUltimaReducaoZ(z) || !ContagensValidas(z)) {
        GetConexoes()->GetUltimoErro()->Limpar();
        return SetAviso(182);
    }
    mapa->Limpar();
    return AdicionaInfoGeralMapaResumo(mapa, z) && AdicionaContadoresMapaResumo(mapa, z) &&
           AdicionaTotalizadoresMapaResumo(mapa, z);
}

// Takes the day's first and last coupon, plus the Z's gross sales and time, from the log. With
// coupons (5) at COO 10 and 12 and a Z (13) at COO 15, the map gets 10 and 12, and the rest from
// record 15. A day without coupons still returns true, with achouCupom false.
bool CQHAcessoECF::GetInfoLogCOOCupons(CQHDadosMapaResumo* mapa, bool& achouCupom) {
    achouCupom = false;
    CQHDadosControleEmissorECF ultimo;
    if (!GetDadosUltimoControle(&ultimo)) return false;
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.DataInicial = ultimo.GetDataMovimentacao();
    filtro.DataFinal = ultimo.GetDataMovimentacao();
    // Both scans below depend on this order: the first match going forward is the earliest, the
    // first going backward the latest.
    filtro.OrdemCronologica = 1;
    const std::string serie = m_emissor.GetNumeroSerial();
    std::memcpy(filtro.NumeroSerial, serie.data(),
                serie.size() < sizeof filtro.NumeroSerial ? serie.size()
                                                          : sizeof filtro.NumeroSerial);
    T_Lista<CQHDadosControleEmissorECF> lista;
    if (GetConexoes()->BuscaLogCOO(filtro, &lista) < 0) return false;
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        if (lista.GetRef(i).GetTipoOperacao() == 5) {
            mapa->SetCOOCupomInicial(lista.GetRef(i).GetNumeroCOO());
            achouCupom = true;
            break;
        }
    }
    bool final = false, reducao = false;
    // Runs backward and ends as soon as both the last coupon and the last Z are found.
    for (int i = lista.GetQuantidade() - 1; i >= 0 && !(final && reducao); --i) {
        const CQHDadosControleEmissorECF& r = lista.GetRef(i);
        if (!final && r.GetTipoOperacao() == 5) {
            mapa->SetCOOCupomFinal(r.GetNumeroCOO());
            final = true;
        } else if (!reducao && r.GetTipoOperacao() == 13) {
            mapa->SetVendaBruta(r.GetVendaBrutaAtual());
            mapa->SetDataEmissao(r.GetDataRegistro());
            mapa->SetHoraEmissao(r.GetHoraRegistro());
            reducao = true;
        }
    }
    return true;
}

bool CQHAcessoECF::AdicionaInfoGeralMapaResumo(CQHDadosMapaResumo* mapa,
                                               const REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z) {
    bool achouCupom = false;
    if (!GetInfoLogCOOCupons(mapa, achouCupom)) return false;
    // The Z's date and time as the printer printed them: the log's Z request
    // holds the printer's clock read before the Z ran.
    REG_VBDRIVER_DATA_HORA horaZ{};
    // A failed read or a zero date is no error: the date and time taken from the log stay. This
    // must follow GetInfoLogCOOCupons, which would otherwise overwrite them.
    if (m_conexao->DataHoraUltimaReducaoZ(horaZ) && horaZ.Data != 0) {
        mapa->SetDataEmissao(horaZ.Data);
        mapa->SetHoraEmissao(horaZ.Hora);
    }
    mapa->SetDataMovimentacao(z.DataMovimento);
    mapa->SetModoReducao(z.ModoReducao);
    mapa->SetPonteiroECF(m_emissor.GetPonteiroECF());
    mapa->SetPonteiroFilial(m_emissor.GetPonteiroFilial());
    mapa->SetCOOReducaoZ(z.COO);
    mapa->SetCRO(z.CRO);
    mapa->SetCRZ(z.CRZ);
    mapa->SetOrigem(1);
    // Without a coupon that day, both ends take the Z's own COO: a Z at COO 50 gives 50 and 50.
    if (!achouCupom) {
        mapa->SetCOOCupomInicial(z.COO);
        mapa->SetCOOCupomFinal(z.COO);
    }
    return true;
}

bool CQHAcessoECF::AdicionaContadoresMapaResumo(CQHDadosMapaResumo* mapa,
                                                const REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z) {
    AdicionaContador(mapa, z.GNF, 1);
    AdicionaContador(mapa, z.CCF, 3);
    AdicionaContador(mapa, z.GRG, 5);
    AdicionaContador(mapa, z.CDC, 6);
    AdicionaContador(mapa, z.CFC, 2);
    AdicionaContador(mapa, z.CFD, 4);
    AdicionaContador(mapa, z.NCN, 7);
    AdicionaContador(mapa, z.CCDC, 8);
    AdicionaContador(mapa, z.CIC, 9);
    // All CON entries share type 10 and all CER entries type 11, so nothing but their order tells
    // entries of one array apart.
    for (uint16_t i = 0; i < z.QuantidadeCON; ++i) AdicionaContador(mapa, z.CON[i], 10);
    for (uint16_t i = 0; i < z.QuantidadeCER; ++i) AdicionaContador(mapa, z.CER[i], 11);
    return true;
}

bool CQHAcessoECF::AdicionaTotalizadoresMapaResumo(CQHDadosMapaResumo* mapa,
                                                   const REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z) {
    mapa->SetTotalizadorGeral(z.GrandeTotal);
    mapa->SetTotalizadorIsencaoICMS(z.IsencaoICMS);
    mapa->SetTotalizadorIsencaoISSQN(z.IsencaoISSQN);
    mapa->SetTotalizadorNaoIncidenciaICMS(z.NaoIncidenciaICMS);
    mapa->SetTotalizadorNaoIncidenciaISSQN(z.NaoIncidenciaISSQN);
    mapa->SetTotalizadorSubstituicaoICMS(z.SubstituicaoICMS);
    mapa->SetTotalizadorSubstituicaoISSQN(z.SubstituicaoISSQN);
    mapa->SetTotalizadorDescontoICMS(z.DescontoICMS);
    mapa->SetTotalizadorDescontoISSQN(z.DescontoISSQN);
    mapa->SetTotalizadorDescontoNF(z.DescontoNaoFiscal);
    mapa->SetTotalizadorAcrescimoICMS(z.AcrescimoICMS);
    mapa->SetTotalizadorAcrescimoISSQN(z.AcrescimoISSQN);
    mapa->SetTotalizadorAcrescimoNF(z.AcrescimoNaoFiscal);
    mapa->SetTotalizadorCancelamentoICMS(z.CancelamentoICMS);
    mapa->SetTotalizadorCancelamentoISSQN(z.CancelamentoISSQN);
    mapa->SetTotalizadorCancelamentoNF(z.CancelamentoNaoFiscal);
    // Amounts already carry 4 decimals: truncating to 4 keeps them whole.
    mapa->SetVendaLiquida(mapa->CalculaVendaLiquida());

    for (uint16_t i = 0; i < z.QuantidadeNaoFiscais; ++i) {
        const auto& nf = z.NaoFiscais[i];
        // The length is bounded by the field, so a description that fills it without a terminating
        // zero is still read correctly.
        AdicionaTotalizador(mapa, nf.Valor,
                            std::string(nf.Descricao, strnlen(nf.Descricao, sizeof nf.Descricao)),
                            static_cast<uint8_t>(i + 1));
    }
    // Each rate keeps its position in the printer: the Z prints it in the
    // code ("05S0500"), and every file's code must be the one the Z printed.
    for (uint16_t i = 0; i < z.QuantidadeAliquotas; ++i) {
        const auto& a = z.Aliquotas[i];
        AdicionaTotalizador(mapa, a.Valor, a.Aliquota, static_cast<uint8_t>(i + 1),
                            a.ISSQN == 1 ? kTipoISSQN : kTipoICMS);
    }
    return true;
}
