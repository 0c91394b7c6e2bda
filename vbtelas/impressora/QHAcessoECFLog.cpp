// The operation control log of CQHAcessoECF: a record per fiscal step with
// the printer's counters and totals right after it.

#include <algorithm>
#include <cstring>
#include <vector>

#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/AvisoComCausa.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/QHInfoEmissorECF.h"

namespace {

// The gross sales of a Z as the printer totals them: what its fiscal
// totalisers hold, with the discounts and cancellations taken back in (an
// increase is inside its totaliser already).
CY VendaBrutaReducaoZ(const REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z) {
    // Sums raw CY integers, in ten-thousandths, so no rounding enters. A rate total of 270000
    // (27.00) with a discount of 30000 (3.00) gives 300000, the 30.00 sold before the discount.
    int64_t bruta = 0;
    // The count comes from the driver; above 16 it is cut, so the loop stays within the first
    // sixteen entries.
    const uint16_t aliquotas = z.QuantidadeAliquotas < 16 ? z.QuantidadeAliquotas : 16;
    for (uint16_t i = 0; i < aliquotas; ++i) bruta += z.Aliquotas[i].Valor.int64;
    for (const CY& v : {z.IsencaoICMS, z.IsencaoISSQN, z.NaoIncidenciaICMS, z.NaoIncidenciaISSQN,
                        z.SubstituicaoICMS, z.SubstituicaoISSQN, z.DescontoICMS, z.DescontoISSQN,
                        z.CancelamentoICMS, z.CancelamentoISSQN}) {
        bruta += v.int64;
    }
    CY r{};
    r.int64 = bruta;
    return r;
}

}  // namespace

// Reads the dates, totals and counters first and fills the record at the end, so a failed read
// returns false with the record untouched. The operation type is left to GravaLogOperacao.
bool CQHAcessoECF::MontaLogOperacao(CQHDadosControleEmissorECF* registro, bool dataUltimoControle) {
    CQHDadosControleEmissorECF& controle = *registro;
    REG_QH_DATAS_ECF datas;
    if (!DataMovimentacao(datas, true)) return false;
    uint32_t dataMovimento = datas.DataMovimento.GetData();
    // Keeps the last record's movement date in place of the printer's. With a last record of
    // 20261213 and a printer already on 20261214, the new one is filed under 20261213, while its
    // record date and time still come from the printer's clock.
    if (dataUltimoControle) {
        CQHDadosControleEmissorECF ultimo;
        if (!GetDadosUltimoControle(&ultimo)) return false;
        dataMovimento = ultimo.GetDataMovimentacao();
    }
    CY gt{}, vendaBruta{};
    if (!m_conexao->GrandeTotal(gt)) return SetErroImpressora();
    unsigned long coo = 0, ccf = 0, gnf = 0, cdc = 0, cro = 0, grg = 0;
    // The chain stops at the first read that fails, and that one's error is reported.
    if (!m_conexao->VendaBruta(vendaBruta) || !m_conexao->NumeroOrdemOperacao(coo) ||
        !m_conexao->NumeroCupomFiscal(ccf) || !m_conexao->NumeroOperacoesNaoFiscais(gnf) ||
        !m_conexao->NumeroComprovanteCredito(cdc) ||
        !m_conexao->NumeroIntervencoesTecnicas(cro) ||
        !m_conexao->NumeroRelatoriosGerenciais(grg)) {
        return SetErroImpressora();
    }
    // The last Z's gross as the printer holds it; none before its first Z.
    if (!m_brutaUltimaZ) {
        // Read once and kept in m_brutaUltimaZ, so later records don't ask the printer again; the
        // kept value holds good until another Z runs. A failed read does not stop the log: this
        // record takes zero and the next one tries again. A CRZ of 0 is kept as zero.
        REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z{};
        if (m_conexao->DadosUltimaReducaoZ(z)) {
            m_brutaUltimaZ = z.CRZ != 0 ? VendaBrutaReducaoZ(z) : CY{};
        }
    }
    controle.SetGrandeTotal(gt);
    controle.SetVendaBrutaAtual(vendaBruta);
    controle.SetVendaBrutaUltimaRedZ(m_brutaUltimaZ.value_or(CY{}));
    controle.SetPonteiroECF(m_emissor.GetPonteiroECF());
    controle.SetNumeroCOO(static_cast<uint32_t>(coo));
    controle.SetNumeroCCF(static_cast<uint32_t>(ccf));
    controle.SetNumeroGNF(static_cast<uint32_t>(gnf));
    controle.SetNumeroCDC(static_cast<uint32_t>(cdc));
    controle.SetNumeroCRO(static_cast<uint32_t>(cro));
    controle.SetNumeroGRG(static_cast<uint32_t>(grg));
    controle.SetDataMovimentacao(dataMovimento);
    controle.SetDataRegistro(datas.DataHoraImpressora.GetData());
    controle.SetHoraRegistro(datas.DataHoraImpressora.GetHora());
    controle.SetNumeroSerial(m_emissor.GetNumeroSerial());
    controle.SetOrigemBaseCentral(GetConexoes()->EhConexaoLocal() ? 0 : 1);
    return true;
}

// Writes one control record, either a copy of the given one or a new one read from the printer.
// The caller's record is never changed, because the type is set on the local copy. The PAF
// auxiliary file is updated first, and if that fails no control record is written.
bool CQHAcessoECF::GravaLogOperacao(unsigned short operacao, CQHDadosControleEmissorECF* registro,
                                    bool dataUltimoControle) {
    CQHDadosControleEmissorECF controle;
    if (registro != nullptr) {
        controle.Copiar(registro);
    } else {
        if (!MontaLogOperacao(&controle, dataUltimoControle)) return false;
        // Limited to operation 14: for other operations a GT of 0 is recorded as the printer gave
        // it.
        if (controle.GetGrandeTotal().int64 == 0 && operacao == 14) {
            // The printer that refused the Z may answer 0: keep the last GT.
            CQHDadosControleEmissorECF ultimo;
            if (!GetDadosUltimoControle(&ultimo)) return false;
            controle.SetGrandeTotal(ultimo.GetGrandeTotal());
        }
    }
    controle.SetTipoOperacao(operacao);
    if (!AtualizaArquivoAuxiliarPAF(&controle)) return false;
    if (GetConexoes()->GravaControleECF(m_emissor.GetNumeroSerial(), &controle) < 0) {
        SetAvisoComCausa(*GetConexoes()->GetUltimoErro(), 38);
        return false;
    }
    return true;
}

// Makes the record of a step safe to ask for twice. If the last record has type 13 and COO 42 and
// the printer still answers 42, nothing is written; if the printer answers 43, or the type
// differs, a new record is made.
bool CQHAcessoECF::CompletaLogOperacao(unsigned short operacao) {
    CQHDadosControleEmissorECF ultimo;
    if (!GetDadosUltimoControle(&ultimo)) return false;
    unsigned long coo = 0;
    if (!m_conexao->NumeroOrdemOperacao(coo)) return SetErroImpressora();
    // Nothing runs on the printer between the step and its record.
    if (ultimo.GetTipoOperacao() == operacao && ultimo.GetNumeroCOO() == coo) return true;
    return GravaLogOperacao(operacao);
}

// Repeats the last record under another operation type, keeping its counters, dates and totals. No
// counter is read from the printer for it.
bool CQHAcessoECF::CopiaLogOperacao(unsigned short operacao) {
    CQHDadosControleEmissorECF ultimo;
    if (!GetDadosUltimoControle(&ultimo)) return false;
    return GravaLogOperacao(operacao, &ultimo, false);
}

bool CQHAcessoECF::GetDadosUltimoControle(CQHDadosControleEmissorECF* controle) {
    if (GetConexoes()->LeControleECF(m_emissor.GetNumeroSerial(), controle) < 0) {
        return SetAviso(39);
    }
    return true;
}

// True means that the lookup worked, not that a record was found: with an empty result controle
// keeps what the caller had in it, so callers must set it beforehand to tell the two apart.
bool CQHAcessoECF::GetDadosUltimaOperacao(unsigned short operacao,
                                          CQHDadosControleEmissorECF* controle) {
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.TipoOperacao = operacao;
    std::string serie = m_emissor.GetNumeroSerial();
    // The filter starts zeroed, so a shorter serial is padded with zeros; a longer one is cut at
    // the field's size.
    std::memcpy(
        filtro.NumeroSerial, serie.data(),
        serie.size() < sizeof filtro.NumeroSerial ? serie.size() : sizeof filtro.NumeroSerial);
    T_Lista<CQHDadosControleEmissorECF> lista;
    if (GetConexoes()->BuscaLogCOO(filtro, &lista) < 0) return SetAviso(39);
    if (lista.GetQuantidade() > 0) controle->Copiar(&lista.GetRef(0));
    return true;
}

// The return value tells whether the log could be read, and *so carries the answer. It stays false
// until every COO is accounted for, so an early return true below means "not only vouchers".
bool CQHAcessoECF::SoComprovantesVinculadosApos(uint32_t cooCupom, uint32_t dataMovimento,
                                                uint32_t cooAtual, bool* so) {
    *so = cooAtual <= cooCupom;
    if (*so) return true;
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.DataInicial = dataMovimento;
    filtro.DataFinal = dataMovimento;
    filtro.NumeroCOOInicial = cooCupom + 1;
    filtro.NumeroCOOFinal = cooAtual;
    const std::string serie = m_emissor.GetNumeroSerial();
    std::memcpy(
        filtro.NumeroSerial, serie.data(),
        serie.size() < sizeof filtro.NumeroSerial ? serie.size() : sizeof filtro.NumeroSerial);
    T_Lista<CQHDadosControleEmissorECF> lista;
    if (GetConexoes()->BuscaLogCOO(filtro, &lista) < 0) return SetAviso(39);
    // A linked voucher can only follow the coupon it belongs to: each COO
    // after the coupon must be one, logged as a credit voucher (34).
    std::vector<bool> vinculado(cooAtual - cooCupom, false);
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        const CQHDadosControleEmissorECF& r = lista.GetRef(i);
        // Keeps the index below within the vector, whatever range the lookup returned.
        if (r.GetNumeroCOO() <= cooCupom || r.GetNumeroCOO() > cooAtual) continue;
        if (r.GetTipoOperacao() != 34) return true;
        vinculado[r.GetNumeroCOO() - cooCupom - 1] = true;
    }
    *so = std::find(vinculado.begin(), vinculado.end(), false) == vinculado.end();
    return true;
}

// Finds the coupon by the printer's last movement date and the emitter's pointer. The coupon is
// cleared first, so a failed printer read leaves it empty. coo receives the printer's current
// counter, which may be past the coupon's own, and is already set when the lookup fails with 252.
bool CQHAcessoECF::GetDadosUltimoCupomEmitido(CQHDadosCupom* cupom, unsigned long& coo,
                                              unsigned long partes) {
    cupom->Limpar();
    REG_VBDRIVER_DATA_HORA movimento{};
    if (!m_conexao->DataUltimoMovimento(movimento) || !m_conexao->NumeroOrdemOperacao(coo)) {
        return SetErroImpressora();
    }
    if (GetConexoes()->LeUltimoCupomFiscal(m_emissor.GetPonteiroECF(), movimento.Data, cupom,
                                           static_cast<uint32_t>(partes)) < 0) {
        return SetAviso(252);
    }
    return true;
}
