// Conversions of customers, sellers, payment forms and terms, messages, price
// tables and units of the ERP.

#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"

#include "vbnucleo/integracao/ConversoesVelmo.h"

using namespace conversao_velmo;

// Each overload of DadosToReg takes one ERP record by constant reference and fills the matching
// local record, so the types a caller passes choose the conversion. The target is cleared first,
// then numbers and flags are assigned, texts go through CopiaTexto, and amounts and day numbers
// through Moeda and DataLocal. Because of that clearing, a caller has to set fields of its own
// after the call, and a field that no line assigns keeps its cleared value. ERP pointers are
// stored as received, without a lookup of local positions. The overloads share no state and can
// run in any order.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_CLIENTE_V01& o, REG_QH_CLIENTE* destino) {
    Zera(destino);
    destino->PonteiroVelmoCliente = o.PonteiroCliente;
    destino->PonteiroVelmoTabPrecoProduto = o.PonteiroTabPrecoProduto;
    destino->PonteiroVelmoTabPrecoServico = o.PonteiroTabPrecoServico;
    destino->PonteiroVelmoMunicipio = o.PonteiroMunicipio;
    destino->Numero = o.Numero;
    destino->CodigoMunicipioIBGE = o.CodigoMunicipioIBGE;
    destino->PonteiroVelmoFormaPagamento = o.PonteiroFormaPagamento;
    destino->PonteiroVelmoCondicaoPagamento = o.PonteiroCondicaoPagamento;
    CopiaTexto(destino->CnpjCpf, o.CnpjCpf);
    CopiaTexto(destino->Codigo, o.CodigoProprio);
    CopiaTexto(destino->Nome, o.Nome);
    CopiaTexto(destino->Endereco, o.Endereco);
    CopiaTexto(destino->Bairro, o.Bairro);
    CopiaTexto(destino->Complemento, o.Complemento);
    CopiaTexto(destino->NomeCidade, o.NomeCidade);
    CopiaTexto(destino->SiglaEstado, o.SiglaEstado);
    CopiaTexto(destino->InscricaoEstadual, o.InscricaoEstadual);
    CopiaTexto(destino->InscricaoSuframa, o.InscricaoSuframa);
    CopiaTexto(destino->CEP, o.CEP);
    CopiaTexto(destino->InscricaoMunicipal, o.InscricaoMunicipal);
    CopiaTexto(destino->CEI, o.CEI);
    CopiaTexto(destino->InscricaoEstadualSub, o.InscricaoEstadualSub);
    CopiaTexto(destino->Fone1, o.Fone1);
    CopiaTexto(destino->Fax, o.Fax);
    CopiaTexto(destino->Email, o.Email);
    destino->VendaBloqueada = o.VendaBloqueada;
    destino->TipoPessoa = o.TipoPessoa;
    destino->Brasil = o.Brasil;
    destino->SemNumero = o.SemNumero;
}

// Keeps the pointer of the branch beside that of the seller, so a stored seller can be tied to its
// branch without asking the ERP again.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_VENDEDOR_V01& o, REG_QH_VENDEDOR* destino) {
    Zera(destino);
    destino->PonteiroVelmoFilial = o.PonteiroFilial;
    destino->PonteiroVelmoVendedor = o.PonteiroVendedor;
    CopiaTexto(destino->Codigo, o.Codigo);
    CopiaTexto(destino->Nome, o.Nome);
}

// The deleted flag is the one field derived here instead of copied: UtilizarNoECF 0 gives Excluido
// 1, while 1 or any other value gives 0. A change to that flag in the ERP therefore shows up
// locally as a deletion or a return.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_FORMA_PAGAMENTO_V03& o,
                                       REG_QH_FORMA_PAGAMENTO* destino) {
    Zera(destino);
    destino->PonteiroVelmoFormaPagto = o.PonteiroFormaPagto;
    destino->PonteiroVelmoAdminSacado = o.PonteiroAdminSacado;
    CopiaTexto(destino->Codigo, o.Codigo);
    CopiaTexto(destino->Descricao, o.Descricao);
    CopiaTexto(destino->TotalizadorTEF, o.TotalizadorTEF);
    destino->EmitirCNFVinculado = o.EmitirCNFVinculado;
    destino->TipoPagamento = o.TipoPagamento;
    destino->TipoTEF = o.TipoTEF;
    destino->TipoConsultaCheque = o.TipoConsultaCheque;
    // A form the ERP does not offer at the point of sale is stored deleted.
    destino->Excluido = o.UtilizarNoECF == 0 ? 1 : 0;
    destino->TipoContaAdminSacado = o.TipoContaAdminSacado;
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_CONDICAO_PAGTO_V01& o,
                                       REG_QH_CONDICAO_PAGAMENTO* destino) {
    Zera(destino);
    // The percentage takes the same Moeda conversion as the prices and discounts of the price
    // table items.
    destino->PercentualDescAcresc = Moeda(o.PercentualDescAcresc);
    destino->PonteiroVelmoCondicaoPagto = o.PonteiroCondicaoPagto;
    // The ERP's day number, also in a 32-bit field.
    destino->DataValidade = DataLocal(static_cast<uint16_t>(o.DataValidade));
    CopiaTexto(destino->Codigo, o.Codigo);
    CopiaTexto(destino->Nome, o.Nome);
    destino->TipoVistaPrazo = o.TipoVistaPrazo;
    destino->TipoDescAcresc = o.TipoDescAcresc;
    destino->AbaterEntrada = o.AbaterEntrada;
    destino->TipoAcrescimo = o.TipoAcrescimo;
    destino->TipoJuros = o.TipoJuros;
    destino->TipoAmortizacao = o.TipoAmortizacao;
    destino->PossuiEntrada = o.PossuiEntrada;
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_MENSAGEM_V01& o, REG_QH_MENSAGEM* destino) {
    Zera(destino);
    destino->PonteiroVelmoMensagem = o.PonteiroMensagem;
    CopiaTexto(destino->CodigoMensagem, o.CodigoMensagem);
    CopiaTexto(destino->TextoMensagem, o.TextoMensagem);
}

// The deleted flag is the ERP's own here, unlike that of a payment form, which is worked out from
// another field.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_TABELA_PRECO_V03& o,
                                       REG_QH_TABELA_PRECO* destino) {
    Zera(destino);
    destino->PonteiroVelmoTabelaPreco = o.PonteiroTabelaPreco;
    // The cast hands DataLocal the low 16 bits of the field: day 45000 passes unchanged, and the
    // range ends at 65535.
    destino->DataValidadeLimite = DataLocal(static_cast<uint16_t>(o.DataValidadeLimite));
    CopiaTexto(destino->CodigoTabelaPreco, o.CodigoTabelaPreco);
    CopiaTexto(destino->NomeTabelaPreco, o.NomeTabelaPreco);
    destino->TipoProdutoServico = o.TipoProdutoServico;
    destino->ConsiderarIPI = o.ConsiderarIPI;
    destino->Excluido = o.Excluido;
}

// Sets no link from the item to its price table, so a caller that needs one has to keep it itself.
// The product and the three grade pointers are those of the ERP, not local positions.
void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_TABELA_PRECO_ITEM_V03& o,
                                       REG_QH_TABELA_PRECO_ITEM* destino) {
    Zera(destino);
    destino->PrecoVenda = Moeda(o.PrecoVenda);
    destino->DescontoMaximo = Moeda(o.DescontoMaximo);
    destino->PonteiroProdutoServico = o.PonteiroProdutoServico;
    destino->PonteiroItemGrade1 = o.PonteiroItemGrade1;
    destino->PonteiroItemGrade2 = o.PonteiroItemGrade2;
    destino->PonteiroItemGrade3 = o.PonteiroItemGrade3;
}

void CQHAtualizaDadosVelmo::DadosToReg(const REG_VQQH_UNIDADE_MEDIDA_V01& o,
                                       REG_QH_UNIDADE_MEDIDA* destino) {
    Zera(destino);
    destino->PonteiroVelmoUnidadeMedida = o.PonteiroUnidadeMedida;
    CopiaTexto(destino->Codigo, o.Codigo);
    CopiaTexto(destino->Descricao, o.Descricao);
    destino->CasasDecimais = o.CasasDecimais;
    destino->TipoProdutoServico = o.TipoProdutoServico;
}
