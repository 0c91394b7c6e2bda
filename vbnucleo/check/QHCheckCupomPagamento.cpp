// Record routines of the coupon group for payments, instalments, payment
// forms, instalment indexes, TEF data, cheques, client data, invoice links
// and cash movements.

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/check/QHCheckCupom.h"

// The record routines below read whole disk records through these structs, so a field that moves
// would make a rule examine the wrong bytes without any failure at run time. These asserts stop
// the build instead. They pin chosen fields, not whole layouts: after changing a struct, check the
// fields between two pinned ones as well.
static_assert(offsetof(REG_QH_CUPOM_PAGAMENTO, VlrTotalAPagar) == 24);
static_assert(offsetof(REG_QH_CUPOM_PAGAMENTO, PonteiroParcela) == 36);
static_assert(offsetof(REG_QH_CUPOM_PAGAMENTO, PonteiroListaFormaPagamento) == 44);
static_assert(offsetof(REG_QH_CUPOM_PAGAMENTO, Reservado52) == 52);
static_assert(offsetof(REG_QH_CUPOM_PARCELA, VlrParcela) == 8);
static_assert(offsetof(REG_QH_CUPOM_PARCELA, Reservado24) == 24);
static_assert(offsetof(REG_QH_CUPOM_FORMA_PAGAMENTO, PonteiroDadosTEF) == 20);
static_assert(offsetof(REG_QH_CUPOM_FORMA_PAGAMENTO, PonteiroIndiceParcela) == 32);
static_assert(offsetof(REG_QH_CUPOM_FORMA_PAGAMENTO, Reservado44) == 44);
static_assert(offsetof(REG_QH_CUPOM_INDICE_PARCELA_PAGTO, Reservado12) == 12);
// A few pinned offsets are enough to catch a shift. DataComprovante at 40 and HoraComprovante at
// 44 lie four bytes apart, while Comando at 153 starts on an odd byte, so padding slipped in
// before it would break the build here.
static_assert(offsetof(REG_QH_CUPOM_TEF, ValorOriginal) == 8);
static_assert(offsetof(REG_QH_CUPOM_TEF, DataComprovante) == 40);
static_assert(offsetof(REG_QH_CUPOM_TEF, HoraComprovante) == 44);
static_assert(offsetof(REG_QH_CUPOM_TEF, Comando) == 153);
static_assert(offsetof(REG_QH_CUPOM_TEF, TipoFinanciamento) == 155);
static_assert(offsetof(REG_QH_CUPOM_TEF, SituacaoTEF) == 156);
static_assert(offsetof(REG_QH_CUPOM_TEF, Reservado158) == 158);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, PonteiroMensagem) == 8);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, DataEmissao) == 36);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, DataRetirada) == 48);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, Reservado173) == 173);
static_assert(offsetof(REG_QH_CUPOM_DADOS_CLIENTE, Reservado70) == 70);
static_assert(offsetof(REG_QH_CUPOM_NOTA_FISCAL, Reservado8) == 8);
static_assert(offsetof(REG_QH_CUPOM_MOVIMENTO_CAIXA, Reservado18) == 18);

namespace {

// With the largest int64 as upper bound, the value ranges below really test the lower bound: 0 and
// negative amounts are reported, any positive amount passes. The number still appears in the
// message, as 9223372036854775807.
constexpr int64_t kMaximo = INT64_MAX;
// Shared by the cheque and client data routines. The message prints the byte as a number, so a
// kind 'X' is shown as 88.
constexpr uint8_t kPessoas[] = {'F', 'J'};

}  // namespace

// Lines come out in the order of the calls, and the tests compare whole lists of lines, so moving
// a check changes the output even though the rules stay the same.
void CQHCheckCupom::VerificaRegistroCupomPagamento(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_PAGAMENTO>(bytes);
    VerificaFaixa("Valor A Pagar", 1, kMaximo, r.VlrAPagar.int64);
    VerificaFaixa("Valor Total A Pagar", 1, kMaximo, r.VlrTotalAPagar.int64);
    VerificaCondicaoPagto(r.PonteiroCondicaoPagamento, true);
    // The child file is named by a pointer to member, so this call needs no open buffer of its
    // own. First position and count are judged together: position 5 with count 0 gives the line
    // "Parcela" inválido (5).
    VerificaFilhosCupom(r.PonteiroParcela, r.QuantidadeParcela, &CQHArqBufferCupom::ArqCupomParcela,
                        "Parcela");
    VerificaFilhosCupom(r.PonteiroListaFormaPagamento, r.QuantidadeFormaPagamento,
                        &CQHArqBufferCupom::ArqCupomFormaPagto, "Forma Pagto");
    VerificaFiller(r.Reservado52, sizeof r.Reservado52);
}

// The instalment's received value is deliberately outside the rules: a record with VlrRecebido at
// -5 gives no line. The due date is required, so 0 is reported as "zerada".
void CQHCheckCupom::VerificaRegistroCupomParcela(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_PARCELA>(bytes);
    VerificaFaixa("Valor Parcela", 1, kMaximo, r.VlrParcela.int64);
    VerificaData(r.DataVencimento, "Data Vencimento", true);
    VerificaFiller(r.Reservado24, sizeof r.Reservado24);
}

// A form refers to TEF records and instalment indexes as lists, by first position and count, but
// to a cheque as one position. For that single reference 0 means no cheque, while 4 in a file of
// one record is reported as invalid.
void CQHCheckCupom::VerificaRegistroCupomFormaPagamento(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_FORMA_PAGAMENTO>(bytes);
    VerificaFormaPagto(r.PonteiroFormaPagamento, true);
    VerificaFilhosCupom(r.PonteiroDadosTEF, r.QuantidadeDadosTEF, &CQHArqBufferCupom::ArqCupomTEF,
                        "TEF");
    VerificaPosicaoCupom(r.PonteiroDadosCheque, &CQHArqBufferCupom::ArqCupomCheque, "Cheque");
    VerificaFilhosCupom(r.PonteiroIndiceParcela, r.QuantidadeIndiceParcela,
                        &CQHArqBufferCupom::ArqCupomIndiceParcelaPagto, "Índice Parcela Pagto");
    VerificaTipoPagamento(r.TipoPagamento);
    VerificaIndicador("Indicador Entrada", r.IndicadorEntrada);
    VerificaIndicador("Pagamento Cancelado", r.PagamentoCancelado);
    VerificaTipoTEF(r.FlagModuloTef);
    VerificaFiller(r.Reservado44, sizeof r.Reservado44);
}

void CQHCheckCupom::VerificaRegistroCupomIndiceParcelaPagto(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_INDICE_PARCELA_PAGTO>(bytes);
    VerificaFaixa("Valor Recebido Parcela", 1, kMaximo, r.VlrRecebidoParcela.int64);
    VerificaFiller(r.Reservado12, sizeof r.Reservado12);
}

// Texts are tested for presence and for leftovers: nonzero bytes after the terminator are reported
// even when the text itself is empty. A required "C3" whose first byte becomes 0 therefore gives
// two lines, one for the missing text and one for the '3' left behind.
void CQHCheckCupom::VerificaRegistroCupomTEF(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_TEF>(bytes);
    VerificaFaixa("Valor Total", 1, kMaximo, r.ValorTotal.int64);
    // The acquirer sends the original value only with a discount: 0 is none.
    if (r.ValorOriginal.int64 != 0)
        VerificaFaixa("Valor Original", 1, kMaximo, r.ValorOriginal.int64);
    VerificaData(r.DataComprovante, "Data Comprovante", true);
    // The caption is spelled as the system has always shown it.
    VerificaHora(r.HoraComprovante, "Hora Comprovatente", true);
    // The last argument says whether the date is required. Here it is not, so a TEF record with 0
    // in this field gives no line, while a receipt date or time of 0 above is reported.
    VerificaData(r.DataPreDatado, "Data Pré-Datado", false);
    VerificaTexto(r.RedeAdquirente, sizeof r.RedeAdquirente, "Rede Adquirente", true);
    VerificaTexto(r.NSU, sizeof r.NSU, "NSU", true);
    // Not every acquirer sends an authentication code.
    VerificaTexto(r.CodigoAutenticacao, sizeof r.CodigoAutenticacao, "Código Autenticação", false);
    VerificaTexto(r.CodigoAutorizacao, sizeof r.CodigoAutorizacao, "Código Autorização", true);
    // Always required, whatever the transaction.
    VerificaTexto(r.CodigoControle, sizeof r.CodigoControle, "Código Controle", true);
    VerificaTexto(r.NomeCartaoAdministradora, sizeof r.NomeCartaoAdministradora,
                  "Nome Cartão Administradora", true);
    // 0 is missing here but present in the situations below, so a zeroed record is reported for
    // its command and not for its situation.
    static constexpr uint8_t kComandos[] = {1, 2, 3, 4, 5};
    VerificaConjunto("Comando", r.Comando, kComandos);
    VerificaIndicador("Tipo Financiamento", r.TipoFinanciamento);
    static constexpr uint8_t kSituacoes[] = {0, 1, 2, 3};
    VerificaConjunto("Situação TEF", r.SituacaoTEF, kSituacoes);
    VerificaTipoTEF(r.FlagModuloTef);
    VerificaFiller(r.Reservado158, sizeof r.Reservado158);
}

// A text position of 0 stands for no text and passes; a position past the end of the text file,
// such as 4000, gives a read failure line. Person kind is the one field here whose fault is
// lowered to a warning.
void CQHCheckCupom::VerificaRegistroCupomCheque(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_CHEQUE>(bytes);
    VerificaFaixa("Valor Recebido", 1, kMaximo, r.VlrRecebido.int64);
    VerificaTextoCupom(r.PonteiroMensagem);
    VerificaTextoCupom(r.PonteiroNomeTitular);
    VerificaTextoCupom(r.PonteiroNomeFavorecido);
    VerificaData(r.DataEmissao, "Data Emissão", true);
    VerificaData(r.DataVencimento, "Data Vencimento", true);
    // Who withdrew the cheque from the till, and when, is known only once
    // it was withdrawn.
    const bool retirado = r.Retirado != 0;
    // Any nonzero flag makes the user, date and time required. A flag of 2 does so too, and is
    // then reported itself by the indicator check further down, which accepts 0 and 1. With the
    // flag at 0 these fields may be empty, and filled ones still pass.
    VerificaUsuario(r.PonteiroUsuario, retirado);
    VerificaData(r.DataRetirada, "Data Retirada", retirado);
    VerificaHora(r.HoraRetirada, "Hora Retirada", retirado);
    VerificaTexto(r.CodigoBanco, sizeof r.CodigoBanco, "Código Banco", true);
    VerificaTexto(r.NumeroAgencia, sizeof r.NumeroAgencia, "Número Agência", true);
    VerificaTexto(r.NumeroConta, sizeof r.NumeroConta, "Número Conta", true);
    VerificaTexto(r.NumeroCheque, sizeof r.NumeroCheque, "Número Cheque", true);
    // The till takes a cheque without the holder's CPF/CNPJ and without
    // check digits (not every bank has them).
    VerificaTexto(r.CpfCnpj, sizeof r.CpfCnpj, "CPF/CNPJ", false);
    VerificaTexto(r.Telefone, sizeof r.Telefone, "Telefone", false);
    VerificaTexto(r.DigitoAgencia, sizeof r.DigitoAgencia, "Dígito Agência", false);
    VerificaTexto(r.DigitoConta, sizeof r.DigitoConta, "Dígito Conta", false);
    // A person kind out of the set only warns.
    VerificaConjunto("Tipo Pessoa", r.TipoPessoa, kPessoas, CQHDadosTipoMensagem::kAviso);
    VerificaIndicador("Retirado", r.Retirado);
    VerificaIndicador("Retirado Base Central", r.RetiradoBaseCentral);
    VerificaFiller(r.Reservado173, sizeof r.Reservado173);
}

// CPF/CNPJ is the required text of this record. The five text positions may all be 0, which leaves
// a client without name or address acceptable.
void CQHCheckCupom::VerificaRegistroCupomDadosCliente(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_DADOS_CLIENTE>(bytes);
    VerificaTextoCupom(r.PonteiroNomeCliente);
    VerificaTextoCupom(r.PonteiroEnderecoCliente);
    VerificaTextoCupom(r.PonteiroBairroCliente);
    VerificaTextoCupom(r.PonteiroComplementoCliente);
    VerificaTextoCupom(r.PonteiroMunicipioCliente);
    VerificaTexto(r.CpfCnpj, sizeof r.CpfCnpj, "CPF/CNPJ", true);
    // A consumer may be identified by the CPF/CNPJ alone, without address.
    VerificaTexto(r.UF, sizeof r.UF, "UF", false);
    VerificaConjunto("Tipo Pessoa", r.TipoPessoa, kPessoas, CQHDadosTipoMensagem::kAviso);
    VerificaIndicador("Exterior", r.Exterior);
    VerificaFiller(r.Reservado70, sizeof r.Reservado70);
}

// The link is just a key, tested for being filled: 0 gives the line "Chave inválida (0)".
void CQHCheckCupom::VerificaRegistroCupomNotaFiscal(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_NOTA_FISCAL>(bytes);
    VerificaChave(r.ChaveCompostaIntegracao, true);
    VerificaFiller(r.Reservado8, sizeof r.Reservado8);
}

void CQHCheckCupom::VerificaRegistroCupomMovimentoCaixa(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_MOVIMENTO_CAIXA>(bytes);
    VerificaFaixa("Valor Acumulado", 1, kMaximo, r.VlrAcumulado.int64);
    VerificaECF(r.PonteiroECF, true);
    VerificaData(r.Data, "Data", true);
    // The kinds are single values, not flags to be combined: 3, which would be 1 and 2 together,
    // is reported.
    static constexpr uint8_t kTipos[] = {1, 2, 4, 8};
    VerificaConjunto("Tipo Movimento", r.Tipo, kTipos);
    VerificaIndicador("Integrado Base Central", r.IntegradoBaseCentral);
    VerificaFiller(r.Reservado18, sizeof r.Reservado18);
}
