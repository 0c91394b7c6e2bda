// Conversions of the ERP's invoices: the invoice, its product and service
// lines, its instalments, and the four lists of the interface record.

#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/integracao/ConversoesVelmo.h"

using namespace conversao_velmo;

namespace {

using NF = _REG_QH_NOTA_FISCALPS;
using NFV = REG_VQQH_FT_NOTA_FISCAL_V01;

// The amount blocks that the ERP and the interface record keep at the same
// offsets (the first block moves by 16 bytes).
static_assert(offsetof(NF, ValorGeralProdutos) == offsetof(NFV, ValorGeralProdutos) + 16);
// CopiaBloco moves whole ranges of fields, so a field added on one side only would silently shift
// amounts into their neighbours. These checks compare a field at the start of each block and
// others further on, and stop the build if the distance changes.
static_assert(offsetof(NF, ValorLiquidoServicos) == offsetof(NFV, ValorLiquidoServicos) + 16);
static_assert(offsetof(NF, ValorIsentasICMS) == offsetof(NFV, ValorIsentasICMS));
static_assert(offsetof(NF, QuantidadeVolumes) == offsetof(NFV, QuantidadeVolumes));
static_assert(offsetof(NF, ValorCSLLRetido) == offsetof(NFV, ValorCSLLRetido));
static_assert(offsetof(NF, ValorPISST) == offsetof(NFV, ValorPIS_ST));
static_assert(offsetof(NF, ValorIOF) == offsetof(NFV, ValorIOF));

// Copies raw bytes without converting them, so the fields in the range must have the same order,
// size and representation on both sides. The offsets are in bytes from the start of each record.
template <class D, class O>
void CopiaBloco(D* destino, std::size_t inicioDestino, const O& origem, std::size_t inicioOrigem,
                std::size_t bytes) {
    std::memcpy(reinterpret_cast<char*>(destino) + inicioDestino,
                reinterpret_cast<const char*>(&origem) + inicioOrigem, bytes);
}

// The order of the tests decides when several flags are set: an invoice both cancelled and denied
// gives 'S', not '2'. The results are characters, so '4' is stored as byte 52, not as the number
// 4.
char Situacao(const NFV& o) {
    if (o.NotaFiscalCancelada != 0) return 'S';
    if (o.NotaFiscalInutilizada != 0) return '4';
    if (o.NotaFiscalDenegada != 0) return '2';
    return 'N';
}

}  // namespace

// Fills the invoice record except for its lists, which the ConverteLista methods add. It has to
// run before them, because Zera clears the record and would wipe the counts and array pointers
// they set.
void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosNotaFiscal* origem,
                                       _REG_QH_NOTA_FISCALPS* destino) {
    Zera(destino);
    const NFV& o = origem->GetDados();
    destino->ValorTotalBruto = Moeda(o.ValorTotalNotaFiscal);
    destino->ValorTotalLiquido = Moeda(o.ValorTotalAPagar);
    // The length is the distance between two source fields, so the block ends just before
    // ValorLiquidoNotaFiscal. The destination offset comes from its own record, which absorbs the
    // 16-byte shift.
    CopiaBloco(destino, offsetof(NF, ValorGeralProdutos), o, offsetof(NFV, ValorGeralProdutos),
               offsetof(NFV, ValorLiquidoNotaFiscal) - offsetof(NFV, ValorGeralProdutos));
    CopiaBloco(destino, offsetof(NF, ValorIsentasICMS), o, offsetof(NFV, ValorIsentasICMS),
               offsetof(NFV, ValorPISRetido) - offsetof(NFV, ValorIsentasICMS));
    // The block above stops before ValorPISRetido, and PIS and COFINS are filled here as the sum
    // of products and services: 3.00 and 1.50 give 4.50. The next block starts at ValorCSLLRetido,
    // so it does not overwrite them.
    destino->ValorPIS = Moeda(o.ValorPISProdutos + o.ValorPISServicos);
    destino->ValorCOFINS = Moeda(o.ValorCOFINSProdutos + o.ValorCOFINSServicos);
    CopiaBloco(destino, offsetof(NF, ValorCSLLRetido), o, offsetof(NFV, ValorCSLLRetido),
               offsetof(NFV, NumeroNotaFiscal) - offsetof(NFV, ValorCSLLRetido));
    // One field of the interface record takes two ERP amounts, the dispensed ICMS and the SUFRAMA
    // deduction.
    destino->ValorAbatimentoNaoTributado =
        Moeda(o.ValorGeralICMSDispensado + o.ValorDeducaoICMSSUFRAMA);
    destino->PonteiroClienteVelmo = static_cast<uint32_t>(o.PonteiroCliente);
    destino->DataEmissao = DataLocal(o.DataEmissao);
    destino->DataSaida = DataLocal(o.DataEntradaSaida);
    destino->NumeroNotaFiscal = static_cast<uint32_t>(o.NumeroNotaFiscal);
    destino->Situacao = static_cast<uint8_t>(Situacao(o));
    destino->IndicadorFrete = o.QuemTransporta;
    destino->IndicadorPagamento = o.IndicadorPagamento;
    destino->RegistradaEmECF = o.RegistradaEmECF;
    destino->EhNFe = o.EhNFe;
    destino->EhNFSe = o.EhNFSe;
    destino->TipoEmissaoNFe = o.TipoEmissaoNFe;
    CopiaTexto(destino->ClassificacaoCFOP, o.ClassificacaoCFOP);
    CopiaTexto(destino->SituacaoServico, o.SituacaoServico);
    CopiaTexto(destino->SerieNotaFiscal, o.SerieNotaFiscal);
    CopiaTexto(destino->CodigoModelo, o.CodigoModelo);
    CopiaTexto(destino->MensagensInformadas, o.MensagensInformadas);
    CopiaTexto(destino->ChaveNfe, o.ChaveNfe);
    CopiaTexto(destino->ProtocoloAutorizacao, o.ProtocoloAutorizacao);
}

// Product and service lines share one record type. This overload fills the product side and marks
// the line with 'P'; the ISS fields stay as Zera left them.
void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosNotaFiscal* /*notaFiscal*/,
                                       const CQHVQDadosNotaFiscalProduto* origem,
                                       _REG_QH_NOTA_FISCAL_ITEMPS* destino) {
    Zera(destino);
    const REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01& o = origem->GetDados();
    destino->ValorTotalBruto = Moeda(o.ValorTotalProdutos);
    destino->ValorTotalLiquido = Moeda(o.ValorTotalLiquido);
    destino->ValorDescontoUnitario = Moeda(o.ValorDescontoUnitario);
    CY total = Moeda(0);
    // CY is a fixed-point number in ten-thousandths, so VarCyMul also scales the product back: 2.5
    // times 1.20 is 25000 * 12000 / 10000 = 30000, or 3.00. A plain integer product would be 10000
    // times too large. If the result does not fit, the call returns a negative code and the total
    // becomes 0 while the line is still converted.
    if (VarCyMul(Moeda(o.QuantidadeProduto), Moeda(o.ValorDescontoUnitario), &total) < 0)
        total = Moeda(0);
    destino->ValorDescontoTotal = total;
    destino->Quantidade = Moeda(o.QuantidadeProduto);
    destino->AliquotaICMS = Moeda(o.AliquotaICMS);
    destino->AliquotaICMSST = Moeda(o.AliquotaICMSSubstituicaoTributaria);
    destino->AliquotaIPI = Moeda(o.AliquotaIPI);
    destino->AliquotaPIS = Moeda(o.AliquotaPIS);
    destino->AliquotaCOFINS = Moeda(o.AliquotaCOFINS);
    destino->ValorICMS = Moeda(o.ValorICMS);
    destino->ValorICMSST = Moeda(o.ValorICMSSubstituicaoTributaria);
    destino->ValorIPI = Moeda(o.ValorIPI);
    destino->ValorPIS = Moeda(o.ValorPIS);
    destino->ValorCOFINS = Moeda(o.ValorCOFINS);
    destino->ValorBaseCalculoICMS = Moeda(o.ValorBaseCalculoICMS);
    destino->ValorBaseCalculoICMSST = Moeda(o.ValorBaseCalculoICMSSubstituicaoTributaria);
    destino->ValorBaseCalculoIPI = Moeda(o.ValorBaseCalculoIPI);
    destino->ValorBaseCalculoPIS = Moeda(o.ValorBaseCalculoPIS);
    destino->ValorBaseCalculoCOFINS = Moeda(o.ValorBaseCalculoCOFINS);
    destino->ValorReducaoBaseCalculoICMS = Moeda(o.ValorReducaoBaseCalculoICMS);
    destino->PonteiroVelmoProdutoServico = o.PonteiroProduto;
    destino->PonteiroVelmoGrade1 = o.PonteiroItemGrade1;
    destino->PonteiroVelmoGrade2 = o.PonteiroItemGrade2;
    destino->PonteiroVelmoGrade3 = o.PonteiroItemGrade3;
    destino->CSTPIS = o.CSTPIS;
    destino->CSTCOFINS = o.CSTCOFINS;
    CopiaTexto(destino->ClassificacaoCFOP, o.ClassificacaoCFOP);
    CopiaTexto(destino->CodigoTributacaoIPI, o.CodigoTributacaoIPI, 2);
    CopiaTexto(destino->Complemento, o.Complemento, 252);
    CopiaTexto(destino->SituacaoTributaria, o.SituacaoTributaria, 10);
    destino->TipoProdutoServico = 'P';
    destino->IndicadorMovimentacao = static_cast<uint8_t>(o.IndicadorMovimentacao);
}

// The service side of the shared line record, marked with 'S'. The ICMS, IPI and grade fields are
// not set, so they stay cleared. ClassificacaoCFOP receives the service situation here, so a
// reader has to look at TipoProdutoServico before interpreting it.
void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosNotaFiscalServico* origem,
                                       _REG_QH_NOTA_FISCAL_ITEMPS* destino) {
    Zera(destino);
    const REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01& o = origem->GetDados();
    destino->ValorTotalBruto = Moeda(o.ValorTotalServico);
    destino->ValorTotalLiquido = Moeda(o.ValorTotalLiquido);
    destino->ValorDescontoUnitario = Moeda(o.ValorDescontoUnitario);
    destino->Quantidade = Moeda(o.QuantidadeServico);
    destino->AliquotaISS = Moeda(o.AliquotaISS);
    destino->ValorISS = Moeda(o.ValorISS);
    destino->ValorBaseCalculoISS = Moeda(o.ValorBCISS);
    destino->PonteiroVelmoProdutoServico = static_cast<uint32_t>(o.PonteiroServico);
    CopiaTexto(destino->ClassificacaoCFOP, o.SituacaoServico);
    CopiaTexto(destino->CodigoTributacaoISS, o.CodigoTributacaoISS);
    destino->TipoProdutoServico = 'S';
}

void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosNotaFiscalFatura* origem,
                                       _REG_QH_NOTA_FISCAL_FATURAPS* destino) {
    Zera(destino);
    const REG_VQQH_FT_NOTA_FISCAL_FATURA_V01& o = origem->GetDados();
    destino->ValorParcela = Moeda(o.ValorParcela);
    destino->DataVencimento = o.DataVencimento;  // the ERP day number, unchanged
    destino->PonteiroVelmoFormaPagamento = o.PonteiroFormaPagamento;
    destino->NumeroParcela = static_cast<int8_t>(o.NumeroParcela);
}

// Gathers the products and then the services in a vector, and copies them into one array that the
// record can point to. The array comes from new[], so whoever releases the record must use
// delete[] on it. An invoice without lines returns 0 and leaves the list fields untouched.
int32_t CQHAtualizaDadosVelmo::ConverteListaItensNotaFiscal(const CQHVQDadosNotaFiscal& origem,
                                                            _REG_QH_NOTA_FISCALPS* destino) {
    std::vector<_REG_QH_NOTA_FISCAL_ITEMPS> itens;
    for (int i = 0; i < origem.GetQuantidadeProduto(); ++i) {
        itens.emplace_back();
        DadosToReg(&origem, &origem.GetRefProduto(i), &itens.back());
    }
    for (int i = 0; i < origem.GetQuantidadeServico(); ++i) {
        itens.emplace_back();
        DadosToReg(&origem.GetRefServico(i), &itens.back());
    }
    if (itens.empty()) return 0;
    destino->QuantidadeItem = static_cast<uint32_t>(itens.size());
    auto* array = new (std::nothrow) _REG_QH_NOTA_FISCAL_ITEMPS[itens.size()]();
    if (array == nullptr) return HR_SEM_MEMORIA;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        array[i] = itens[i];
        array[i].NumeroSequencia = static_cast<uint32_t>(i + 1);
    }
    destino->ListaItem = array;
    return 0;
}

int32_t CQHAtualizaDadosVelmo::ConverteListaFaturasNotaFiscal(const CQHVQDadosNotaFiscal& origem,
                                                              _REG_QH_NOTA_FISCALPS* destino) {
    const int quantidade = origem.GetQuantidadeFatura();
    // Leaving here for zero or less also keeps a negative count away from new[] and from the cast
    // to unsigned. The other list conversions start with the same kind of test.
    if (quantidade <= 0) return 0;
    destino->QuantidadeFatura = static_cast<uint32_t>(quantidade);
    auto* array = new (std::nothrow) _REG_QH_NOTA_FISCAL_FATURAPS[quantidade]();
    if (array == nullptr) return HR_SEM_MEMORIA;
    // The pointer is stored in the record only after this loop, so ListaFatura never refers to an
    // array still being filled.
    for (int i = 0; i < quantidade; ++i) DadosToReg(&origem.GetRefFatura(i), &array[i]);
    destino->ListaFatura = array;
    return 0;
}

// Converts the messages kept with the NF-e, in the order the ERP gives them. The array is zeroed
// by the () after new[], so fields not set in the loop are 0.
int32_t CQHAtualizaDadosVelmo::ConverteListaMensagensNFeNotaFiscal(
    const CQHVQDadosNotaFiscal& origem, _REG_QH_NOTA_FISCALPS* destino) {
    const int quantidade = origem.GetQuantidadeMensagemNFe();
    if (quantidade <= 0) return 0;
    // The count field is 16 bits wide: the array holds what it can name.
    destino->QuantidadeMensagemNFe = static_cast<uint16_t>(quantidade & 0xFFFF);
    // Reading the count back from the 16-bit field makes the array length and the stored count
    // agree. With 70000 messages both are 70000 - 65536 = 4464, the first ones of the list; with
    // exactly 65536 the count is 0 and no array is made.
    const int usadas = destino->QuantidadeMensagemNFe;
    if (usadas == 0) return 0;
    auto* array = new (std::nothrow) _REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS[usadas]();
    if (array == nullptr) return HR_SEM_MEMORIA;
    for (int i = 0; i < usadas; ++i) {
        const REG_VQQH_FT_NFE_MENSAGEM_V01& o = origem.GetRefMensagemNFe(i).GetDados();
        array[i].DataMensagem = DataLocal(o.DataMensagem);
        array[i].HoraMinSegMensagem = static_cast<uint32_t>(o.HoraMinSegMensagem);
        array[i].Status = o.Status;
        CopiaTexto(array[i].Descricao, o.Descricao);
        CopiaTexto(array[i].Comentario, o.Comentario);
    }
    destino->ListaMensagemNFe = array;
    return 0;
}

// Copies the DANFE byte by byte, because the source offers an accessor for single elements. The
// bytes are not interpreted and no terminating zero is added, so QuantidadeBytesDANFE is the only
// record of the length.
int32_t CQHAtualizaDadosVelmo::ConverteListaBytesDanfeNotaFiscal(
    const CQHVQDadosNotaFiscal& origem, _REG_QH_NOTA_FISCALPS* destino) {
    const int quantidade = origem.GetQuantidadeBytesDANFE();
    if (quantidade <= 0) return 0;
    destino->QuantidadeBytesDANFE = static_cast<uint32_t>(quantidade);
    auto* array = new (std::nothrow) uint8_t[quantidade]();
    if (array == nullptr) return HR_SEM_MEMORIA;
    for (int i = 0; i < quantidade; ++i) array[i] = origem.GetRefBytesDANFE(i);
    destino->ListaBytesDANFE = array;
    return 0;
}
