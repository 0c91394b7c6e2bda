// Conversions of products and services of the ERP with their dependants and
// grades.

#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

#include <cstring>
#include <string>

#include "vbnucleo/integracao/ConversoesVelmo.h"

using namespace conversao_velmo;

// The destination is cleared once at the top, so whatever is not assigned below stays zero,
// including the name when the source has none. Clearing has to remain the first step, since it
// would wipe earlier assignments. Amounts pass through Moeda, while pointers, codes and flags are
// plain copies. The overload that takes an object also ends here, so a new field needs its line
// only in this one.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_SERVICO_V05& o,
                                       REG_QH_PRODUTO_SERVICO* destino) {
    Zera(destino);
    destino->ValorUnitario = Moeda(o.ValorUnitario);
    destino->DescontoSugerido = Moeda(o.DescontoSugerido);
    destino->PonteiroVelmoProdutoServico = o.PonteiroProdutoServico;
    destino->PonteiroVelmoGrade1 = o.PonteiroGrade1;
    destino->PonteiroVelmoGrade2 = o.PonteiroGrade2;
    destino->PonteiroVelmoGrade3 = o.PonteiroGrade3;
    destino->PonteiroVelmoUnidadeMedida = o.PonteiroUnidadeMedida;
    destino->CodigoServicoLei116 = o.CodigoServicoLei116;
    destino->CodigoTIPI = o.CodigoTIPI;
    CopiaTexto(destino->CodigoProdutoServicoVelmo, o.CodigoProdutoServico);
    CopiaTexto(destino->ReferenciaPrincipal, o.RefereciaProdutoServico, 16);
    // The name has no length limit in the ERP: its first 120 characters.
    if (o.NomeProdutoServico != nullptr) {
        // strnlen stops at the width of the destination, so n never exceeds the array. A name of 5
        // characters gives n = 5 and leaves zeros behind it; one of 130 gives n = 120 and fills
        // the field with no terminator, so readers must bound their reads by the field size.
        const std::size_t n = ::strnlen(o.NomeProdutoServico, sizeof destino->NomeProdutoServico);
        std::memcpy(destino->NomeProdutoServico, o.NomeProdutoServico, n);
    }
    CopiaTexto(destino->CodigoNCM, o.CodigoNCM);
    CopiaTexto(destino->CodigoExImpostoImportacao, o.CodigoExImpostoImportacao);
    destino->TipoProdutoServico = o.TipoProdutoServico;
    destino->CasasDecimaisValorUnitario = o.CasasDecimaisValorUnitario;
    destino->IndicadorPPT = o.IndicadorPPT;
    destino->IndicadorIAT = o.IndicadorIAT;
    destino->EhKitProduto = o.EhKitProduto;
}

// Builds a temporary flat record from the object and hands it to the overload above, so both entry
// points follow the same conversion rules.
void CQHAtualizaDadosVelmo::DadosToReg(const CQHVQDadosProdutoServico* origem,
                                       REG_QH_PRODUTO_SERVICO* destino) {
    REG_VQQH_PRODUTO_SERVICO_V05 registro;
    // The bytes are copied whole, the name pointer among them, which is why that pointer is
    // replaced before the record is used. The cast to void* marks the bytewise copy as intended.
    std::memcpy(static_cast<void*>(&registro), &origem->GetDados(), sizeof registro);
    // This string must outlive the call to DadosToReg, because registro only points into its
    // buffer. An empty name still gives a non-null pointer, so the copy runs with length 0 and the
    // field stays zero.
    const std::string nome = origem->GetNomeProdutoServico();
    registro.NomeProdutoServico = const_cast<char*>(nome.c_str());  // only read
    DadosToReg(registro, destino);
}

// The tax situation and the CSOSN each travel twice, as a text code and as an ERP pointer. Neither
// form is derived from the other, so a change to one must not be expected to update the other.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05& o,
                                       REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMS* destino) {
    Zera(destino);
    destino->AliquotaICMS = Moeda(o.AliquotaICMS);
    // Each from its own ERP field: the ST rate at 8, the base reduction at 16.
    destino->AliquotaICMSST = Moeda(o.AliquotaICMSST);
    destino->PercentualReducaoBC = Moeda(o.PercentualReducaoBC);
    destino->PonteiroVelmoFilial = o.PonteiroFilial;
    destino->PonteiroVelmoEstado = o.PonteiroEstado;
    CopiaTexto(destino->SiglaUF, o.SiglaUF);
    CopiaTexto(destino->CodigoSituacaoTributaria, o.CodigoSituacaoTributaria);
    CopiaTexto(destino->CodigoCSOSN, o.CodigoCSOSN);
    destino->SituacaoTributaria = o.SituacaoTributaria;
    destino->PonteiroVelmoSituacaoTributaria = o.PonteiroSitTributaria;
    destino->PonteiroVelmoCSOSN = o.PonteiroCSOSN;
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05& o,
                                       REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPI* destino) {
    Zera(destino);
    destino->AliquotaValorIPI = Moeda(o.AliquotaValorIPI);
    destino->PercentualReducaoBCIPI = Moeda(o.PercentualReducaoBCIPI);
    destino->PonteiroVelmoFilial = o.PonteiroFilial;
    // The cast keeps the low 16 bits, the width of the day value handed to DataLocal. The
    // PIS/COFINS dates below are passed without a cast.
    destino->DataValidadeReducaoBCIPI =
        DataLocal(static_cast<uint16_t>(o.DataValidadeReducaoBCIPI));
    destino->TipoIPI = o.TipoIPI;
    destino->ImunidadeIsencaoNaoTributadaIPI = o.ImunidadeIsencaoNaoTributadaIPI;
    destino->SuspensaoOuAliquotaZeroIPI = o.SuspensaoOuAliquotaZeroIPI;
    destino->CodigoPeriodoApuracaoIPI = o.CodigoPeriodoApuracaoIPI;
    CopiaTexto(destino->CodigoTributacaoSaidaIPI, o.CodigoTributacaoSaidaIPI);
}

// No choice is made between Aliquota and AliquotaDiferenciada: both are stored, as are CST and
// CSTDiferenciada, and whoever reads the record has to pick.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05& o,
                                       REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS* destino) {
    Zera(destino);
    destino->FatorIncidencia = Moeda(o.FatorIncidencia);
    destino->AliquotaDiferenciada = Moeda(o.AliquotaDiferenciada);
    destino->Aliquota = Moeda(o.Aliquota);
    destino->PonteiroVelmoFilial = o.PonteiroFilial;
    destino->DataInicioVigencia = DataLocal(o.DataInicioVigencia);
    destino->DataFinalVigencia = DataLocal(o.DataFinalVigencia);
    destino->CST = o.CST;
    destino->CSTDiferenciada = o.CSTDiferenciada;
}

// The rate is tied to a municipality, and no branch pointer is set here, unlike in the ICMS, IPI
// and PIS/COFINS conversions.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05& o,
                                       REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISS* destino) {
    Zera(destino);
    destino->AliquotaISS = Moeda(o.AliquotaISS);
    destino->PonteiroVelmoMunicipio = o.PonteiroMunicipio;
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05& o,
                                       REG_QH_PRODUTO_SERVICO_COMPOSICAO* destino) {
    Zera(destino);
    destino->Quantidade = Moeda(o.Quantidade);
    destino->PonteiroFilial = o.PonteiroFilial;
    destino->PonteiroProdutoComposicao = o.PonteiroProdutoComposicao;
    destino->PonteiroComposicaoItemGrade1 = o.PonteiroComposicaoItemGrade1;
    destino->PonteiroComposicaoItemGrade2 = o.PonteiroComposicaoItemGrade2;
    destino->PonteiroComposicaoItemGrade3 = o.PonteiroComposicaoItemGrade3;
    // The type is a constant and not read from the source, so each component is marked as a
    // product.
    destino->TipoProdutoServico = 'P';
}

// Because 255 is turned into 0, an item type that was not given and a real type 0 look the same in
// the destination.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05& o,
                                       REG_QH_PRODUTO_SERVICO_INFO_FISCAL* destino) {
    Zera(destino);
    destino->PonteiroVelmoFilial = o.PonteiroFilial;
    destino->PonteiroVelmoContaContabilSPED = o.PonteiroContaContabilSPED;
    // 255 is the ERP's "not given".
    destino->CodigoTipoItem = o.CodigoTipoItem == 255 ? 0 : o.CodigoTipoItem;
    // Copied as it is, without Moeda, unlike TotalAproximadoTributos below; the two must not be
    // treated alike.
    destino->TotalAproximadoTributosEmValor = o.TotalAproximadoTributosEmValor;
    destino->PonteiroVelmoNaturezaReceita = o.PonteiroNaturezaReceita;
    destino->TotalAproximadoTributos = Moeda(o.TotalAproximadoTributos);
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05& o,
                                       REG_QH_PRODUTO_SERVICO_INFO_EXTRA* destino) {
    Zera(destino);
    destino->PonteiroVelmoFilial = o.PonteiroVelmoFilial;
    destino->PonteiroVelmoCategoria1 = o.PonteiroVelmoCategoria1;
    destino->PonteiroVelmoCategoria2 = o.PonteiroVelmoCategoria2;
    destino->PonteiroVelmoCategoria3 = o.PonteiroVelmoCategoria3;
    destino->UtilizaBalancaVenda = o.UtilizaBalancaVenda;
}

// A deleted grade is converted like the others and keeps its Excluido flag, so the caller can pass
// the deletion on instead of losing the record.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_GRADE_V01& o,
                                       REG_QH_PRODUTO_GRADE* destino) {
    Zera(destino);
    destino->PonteiroGrade = o.PonteiroGrade;
    destino->Excluido = o.Excluido;
}

// Deleted items are kept with their flag, as for grades. No grade pointer is set here, so the link
// between item and grade has to come from the caller's context.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_PRODUTO_GRADE_ITEM_V01& o,
                                       REG_QH_PRODUTO_GRADE_ITEM* destino) {
    Zera(destino);
    destino->PonteiroItemGrade = o.PonteiroItemGrade;
    CopiaTexto(destino->CodigoItemGrade, o.CodigoItemGrade);
    CopiaTexto(destino->DescricaoItemGrade, o.DescricaoItemGrade);
    destino->Excluido = o.Excluido;
}
