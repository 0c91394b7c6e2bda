/*
 * Holds a received invoice in two places: the scalar fields and short texts in the base's record
 * copy, and the five lists in members beside it. CopiarDe fills both from a record, and the
 * protected overrides keep both in step when the object is cleared, copied or compared. The class
 * declares no CopiarPara, so its own list handling covers receiving only.
 */
#pragma once
// An invoice issued by the ERP with its product and service lines, instalments,
// NF-e messages and the bytes of its DANFE document.

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalFatura.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalMensagemNFe.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalProduto.h"
#include "vbnucleo/integracao/QHVQDadosNotaFiscalServico.h"
#include "vbnucleo/integracao/QHVQDadosReg.h"
#include "vbnucleo/integracao/RegistrosVelmo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHVQDadosNotaFiscal : public CQHVQDadosReg<REG_VQQH_FT_NOTA_FISCAL_V01, false> {
public:
    ~CQHVQDadosNotaFiscal() override;

    // CURRENCY is a 64-bit integer scaled by 10,000, so 1234.56 is held as 12345600. Sums stay
    // exact to four decimals, but a raw int64 value must be divided by 10,000 before it is shown.
    VB_CAMPO(CURRENCY, ValorGeralProdutos);
    VB_CAMPO(CURRENCY, ValorGeralServicos);
    VB_CAMPO(CURRENCY, ValorFrete);
    VB_CAMPO(CURRENCY, ValorSeguro);
    VB_CAMPO(CURRENCY, ValorDespesasAcessorias);
    VB_CAMPO(CURRENCY, ValorDesconto);
    VB_CAMPO(CURRENCY, ValorAcrescimo);
    VB_CAMPO(CURRENCY, ValorTotalAPagar);
    VB_CAMPO(CURRENCY, ValorGeralDescontoProdutos);
    VB_CAMPO(CURRENCY, ValorBaseCalculoICMS);
    VB_CAMPO(CURRENCY, ValorGeralICMS);
    VB_CAMPO(CURRENCY, ValorBaseCalculoICMSSubstituicaoTributaria);
    VB_CAMPO(CURRENCY, ValorICMSSubstituicaoTributaria);
    VB_CAMPO(CURRENCY, ValorDeducaoICMSSUFRAMA);
    VB_CAMPO(CURRENCY, ValorBaseCalculoIPI);
    VB_CAMPO(CURRENCY, ValorGeralIPI);
    VB_CAMPO(CURRENCY, ValorGeralDescontoServicos);
    VB_CAMPO(CURRENCY, ValorINSS);
    VB_CAMPO(CURRENCY, ValorBCINSS);
    VB_CAMPO(CURRENCY, ValorIRRF);
    VB_CAMPO(CURRENCY, ValorISS);
    VB_CAMPO(CURRENCY, ValorBCISS);
    VB_CAMPO(CURRENCY, OutrasISS);
    VB_CAMPO(CURRENCY, ValorISSRetido);
    VB_CAMPO(CURRENCY, ValorLiquidoServicos);
    VB_CAMPO(CURRENCY, ValorLiquidoNotaFiscal);
    // Stored as received, like the other totals: setting a part such as ValorFrete does not
    // recalculate it.
    VB_CAMPO(CURRENCY, ValorTotalNotaFiscal);
    VB_CAMPO(CURRENCY, ValorIsentasICMS);
    VB_CAMPO(CURRENCY, ValorOutrasICMS);
    VB_CAMPO(CURRENCY, ValorIsentasIPI);
    VB_CAMPO(CURRENCY, ValorOutrasIPI);
    // A quantity in the same scaled form as the amounts: 3 volumes are held as 30000.
    VB_CAMPO(CURRENCY, QuantidadeVolumes);
    VB_CAMPO(CURRENCY, ValorPISRetido);
    VB_CAMPO(CURRENCY, ValorCOFINSRetido);
    VB_CAMPO(CURRENCY, ValorCSLLRetido);
    VB_CAMPO(CURRENCY, ValorCaucaoServicos);
    VB_CAMPO(CURRENCY, ValorPISRetidoProdutos);
    VB_CAMPO(CURRENCY, ValorCOFINSRetidoProdutos);
    VB_CAMPO(CURRENCY, ValorCSLLRetidoProdutos);
    VB_CAMPO(CURRENCY, ValorIRRFProdutos);
    VB_CAMPO(CURRENCY, ValorINSSRetidoProdutos);
    VB_CAMPO(CURRENCY, ValorICMSRetidoProdutos);
    VB_CAMPO(CURRENCY, ValorCaucaoProdutos);
    VB_CAMPO(CURRENCY, ValorPIS_ST);
    VB_CAMPO(CURRENCY, ValorCOFINS_ST);
    VB_CAMPO(CURRENCY, ValorPISProdutos);
    VB_CAMPO(CURRENCY, ValorCOFINSProdutos);
    VB_CAMPO(CURRENCY, ValorGeralICMSDispensado);
    VB_CAMPO(CURRENCY, ValorBC_IRRFServicos);
    VB_CAMPO(CURRENCY, ValorFunrural);
    VB_CAMPO(CURRENCY, ValorICMSSomarCndPagto);
    VB_CAMPO(CURRENCY, ValorBCISSRetido);
    VB_CAMPO(CURRENCY, ValorAcumuloIRRF);
    VB_CAMPO(CURRENCY, BCCreditoICMSSimples);
    VB_CAMPO(CURRENCY, ValorCreditoICMSSimples);
    VB_CAMPO(CURRENCY, ValorBaseCalculoPISProdutos);
    VB_CAMPO(CURRENCY, ValorBaseCalculoPISServicos);
    VB_CAMPO(CURRENCY, ValorBaseCalculoCOFINSProdutos);
    VB_CAMPO(CURRENCY, ValorBaseCalculoCOFINSServicos);
    VB_CAMPO(CURRENCY, ValorPISServicos);
    VB_CAMPO(CURRENCY, ValorCOFINSServicos);
    VB_CAMPO(CURRENCY, ValorDespesasAduaneiras);
    VB_CAMPO(CURRENCY, ValorImpostoImportacao);
    VB_CAMPO(CURRENCY, ValorIOF);
    VB_CAMPO(int32_t, NumeroNotaFiscal);
    // The Ponteiro fields are integer keys, not memory addresses, so copying them shares nothing
    // and LiberaCopia does not touch them. Their widths differ: 32 bits here, 16 bits for
    // PonteiroFilial and PonteiroVendedor.
    VB_CAMPO(int32_t, PonteiroCliente);
    VB_CAMPO(unsigned short, PonteiroFilial);
    VB_CAMPO(unsigned short, PonteiroVendedor);
    // Dates and times are 16-bit values here, while a stock lot carries 32-bit dates, so the two
    // cannot be assigned to each other without conversion.
    VB_CAMPO(unsigned short, DataEmissao);
    // Sixteen bits end at 65,535, so this cannot be a count of the seconds in a day, which reaches
    // 86,399.
    VB_CAMPO(unsigned short, HoraEmissao);
    VB_CAMPO(unsigned short, DataCancelamento);
    VB_CAMPO(unsigned short, DataEntradaSaida);
    VB_CAMPO(unsigned short, HoraEntradaSaida);
    // These texts are part of the record and travel with the base copy; they need no length and
    // pointer pair as the texts of CQHVQDadosMarcaModelo do.
    VB_CAMPO_TEXTO(ClassificacaoCFOP);
    VB_CAMPO_TEXTO(SituacaoServico);
    VB_CAMPO_TEXTO(SerieNotaFiscal);
    VB_CAMPO_TEXTO(CodigoModelo);
    VB_CAMPO_TEXTO(MensagensInformadas);
    VB_CAMPO_TEXTO(ChaveNfe);
    VB_CAMPO_TEXTO(ProtocoloAutorizacao);
    // The flags keep the record's one-byte form instead of bool. Written to a C++ stream, an
    // unsigned char comes out as a character, so convert it to int first.
    VB_CAMPO(unsigned char, NotaFiscalCancelada);
    VB_CAMPO(unsigned char, NotaFiscalImpressa);
    VB_CAMPO(unsigned char, NotaFiscalInutilizada);
    VB_CAMPO(unsigned char, NotaFiscalDenegada);
    VB_CAMPO(unsigned char, QuemTransporta);
    VB_CAMPO(unsigned char, IndicadorPagamento);
    VB_CAMPO(unsigned char, RegistradaEmECF);
    VB_CAMPO(unsigned char, EhNFe);
    VB_CAMPO(unsigned char, EhNFSe);
    VB_CAMPO(unsigned char, TipoEmissaoNFe);

    // Each list name is used again in the member m_lista plus that name, and in the record's
    // Quantidade and Lista fields that CopiarDe reads. The four lists of lines and messages hold
    // complete record objects; BytesDANFE holds plain bytes.
    VB_LISTA(CQHVQDadosNotaFiscalProduto, Produto)
    VB_LISTA(CQHVQDadosNotaFiscalServico, Servico)
    VB_LISTA(CQHVQDadosNotaFiscalFatura, Fatura)
    VB_LISTA(CQHVQDadosNotaFiscalMensagemNFe, MensagemNFe)
    VB_LISTA(unsigned char, BytesDANFE)

    // Rebuilds the object from a received record; its blocks are only read.
    void CopiarDe(const Dados* origem);
    // Frees the blocks a received record carries (the library's)
    // and zeroes their counts and pointers.
    static void LiberaCopia(Dados& copia);

protected:
    // The three overrides call the base version for the record and then handle the lists, which
    // the base does not know.
    void OnLimpar() override;
    void OnCopiar(const TZVBaseParaDados* origem) override;
    bool OnIgual(const CQHVQDadosReg* outro) const override;

private:
    T_Lista<CQHVQDadosNotaFiscalProduto> m_listaProduto;
    T_Lista<CQHVQDadosNotaFiscalServico> m_listaServico;
    T_Lista<CQHVQDadosNotaFiscalFatura> m_listaFatura;
    T_Lista<CQHVQDadosNotaFiscalMensagemNFe> m_listaMensagemNFe;
    // Binary content that may include zero bytes, so its length is the list's count and never a
    // terminator.
    T_Lista<unsigned char> m_listaBytesDANFE;
};
