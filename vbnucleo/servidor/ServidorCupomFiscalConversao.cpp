/*
 * Converts the records of the coupon group from their interface form (PS) to their disk form (REG)
 * and back, with one pair of PsToReg and RegToPs overloads per kind of record. Every overload
 * clears its destination and then copies the named members. Members that go one way only, such as
 * counts and positions, are handled outside the shared lists. The functions keep no state and
 * touch just the two records given, so they can be called in any order, but a disk member that
 * PsToReg does not copy has to be filled in after the call, since the clearing wipes earlier
 * values.
 */
#include "vbnucleo/servidor/ServidorCupomFiscal.h"

// Copies between the interface records and the disk records of the coupon
// group, field by field. The lists and texts of the interface records are
// written and read elsewhere; bytes the disk records do not name stay 0.

#include <cstring>
#include <type_traits>

namespace {

// A fixed-width text: up to its first zero byte, zero-padded, not terminated
// when full.
template <size_t N, size_t M>
void CopiaTexto(char (&destino)[N], const char (&origem)[M]) {
    // Fields of different widths stop the build, so a text can be neither cut short nor read past
    // its end.
    static_assert(N == M);
    size_t i = 0;
    // The bound on i comes first: a full field has no zero byte, and the loop would otherwise run
    // into the next member.
    for (; i < N && origem[i] != '\0'; ++i) destino[i] = origem[i];
    // Whatever follows the first zero in the source is dropped. In a field of 4, the bytes '1',
    // '2', 0, 'x' become '1', '2', 0, 0.
    for (; i < N; ++i) destino[i] = '\0';
}

}  // namespace

// Packed members are copied as bytes: an assignment of a union such as CY
// binds both members to references, and they are not aligned.
#define VB_COPIA(campo)                                                                    \
    do {                                                                                   \
        static_assert(std::is_same_v<decltype(destino->campo), decltype(origem.campo)>); \
        std::memcpy(&destino->campo, &origem.campo, sizeof destino->campo);               \
    } while (0)
// Like VB_COPIA, this needs a pointer called destino and a record called origem in the calling
// function, and a member with the same name in both records.
#define VB_COPIA_TEXTO(campo) CopiaTexto(destino->campo, origem.campo)

// Leaves at 0 what the caller has no say in: the integration key, the date and time of writing,
// the Integrado flags, and the counts and positions of dependent records. RegToPs does return
// these, except the positions, which it turns into counts.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOMPS& origem, REG_QH_CUPOM* destino) {
    // Must come before the copies. It clears padding and unnamed members too, so nothing left in
    // the caller's buffer reaches the disk record.
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(VlrDescontoEspecial);
    VB_COPIA(DescontoEspecialDigitado);
    VB_COPIA(VlrDescontoCondicaoPgto);
    VB_COPIA(VlrAcrescimosCondicaoPagto);
    VB_COPIA(VlrTotalDescontosItens);
    VB_COPIA(VlrTotalAcrescimosItens);
    VB_COPIA(VlrTotalItens);
    VB_COPIA(VlrTotalAPagar);
    VB_COPIA(VlrTotalRecebido);
    VB_COPIA(VlrTotalPis);
    VB_COPIA(VlrTotalCofins);
    VB_COPIA(ChaveCompostaPVDAV);
    VB_COPIA(NumeroCOO);
    VB_COPIA(NumeroCCF);
    VB_COPIA(NumeroGNF);
    VB_COPIA(PonteiroEmissorECF);
    VB_COPIA(DataMovimentacao);
    VB_COPIA(DataEmissao);
    VB_COPIA(HoraEmissao);
    VB_COPIA(PonteiroCliente);
    VB_COPIA(PonteiroVendedor);
    VB_COPIA(PonteiroFilial);
    VB_COPIA(PonteiroTabelaPrecoProduto);
    VB_COPIA(PonteiroTabelaPrecoServico);
    VB_COPIA(PonteiroUsuario);
    VB_COPIA(PonteiroUsuarioCancelamento);
    VB_COPIA(TipoDescontoDigitado);
    VB_COPIA(TipoOrigem);
    VB_COPIA(Situacao);
    VB_COPIA(NumeroNotaManual);
    VB_COPIA(DataEmissaoNotaManual);
    VB_COPIA(ChaveQuemGerou);
    VB_COPIA(DescontoAutorizado);
}

// Returns the members that PsToReg takes plus those it leaves at 0. The two lists are written out
// separately, so a new member that travels both ways must be added to both functions.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM& origem, _REG_QH_CUPOMPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(VlrDescontoEspecial);
    VB_COPIA(DescontoEspecialDigitado);
    VB_COPIA(VlrDescontoCondicaoPgto);
    VB_COPIA(VlrAcrescimosCondicaoPagto);
    VB_COPIA(VlrTotalDescontosItens);
    VB_COPIA(VlrTotalAcrescimosItens);
    VB_COPIA(VlrTotalItens);
    VB_COPIA(VlrTotalAPagar);
    VB_COPIA(VlrTotalRecebido);
    VB_COPIA(VlrTotalPis);
    VB_COPIA(VlrTotalCofins);
    VB_COPIA(ChaveCompostaIntegracao);
    VB_COPIA(ChaveCompostaPVDAV);
    VB_COPIA(ChaveQuemGerou);
    VB_COPIA(NumeroCOO);
    VB_COPIA(NumeroCCF);
    VB_COPIA(NumeroGNF);
    VB_COPIA(PonteiroEmissorECF);
    VB_COPIA(DataMovimentacao);
    VB_COPIA(DataEmissao);
    VB_COPIA(HoraEmissao);
    VB_COPIA(DataGravacao);
    VB_COPIA(HoraGravacao);
    VB_COPIA(PonteiroCliente);
    VB_COPIA(PonteiroVendedor);
    VB_COPIA(PonteiroFilial);
    VB_COPIA(PonteiroTabelaPrecoProduto);
    VB_COPIA(PonteiroTabelaPrecoServico);
    VB_COPIA(PonteiroUsuario);
    VB_COPIA(PonteiroUsuarioCancelamento);
    VB_COPIA(NumeroNotaManual);
    VB_COPIA(DataEmissaoNotaManual);
    VB_COPIA(TipoDescontoDigitado);
    VB_COPIA(TipoOrigem);
    VB_COPIA(Situacao);
    VB_COPIA(IntegradoBaseCentral);
    VB_COPIA(IntegradoFiscal);
    VB_COPIA(IntegradoContabil);
    VB_COPIA(IntegradoFinanceiro);
    VB_COPIA(IntegradoEstoque);
    VB_COPIA(DescontoAutorizado);
    // Plain assignments let the two records declare a count with different types, which VB_COPIA
    // would refuse to compile.
    destino->QuantidadeItem = origem.QuantidadeItem;
    destino->QuantidadePagamento = origem.QuantidadePagamento;
    destino->QuantidadeItemEspelho = origem.QuantidadeItemEspelho;
    // The disk record holds a position, where 0 means no such record, and the interface wants a
    // count. A position of 57 gives 1 and a position of 0 gives 0. The position itself is not
    // passed on.
    destino->QuantidadeCliente = origem.PonteiroDadosCliente != 0 ? 1 : 0;
    destino->QuantidadeNotaFiscal = origem.PonteiroNotaFiscal != 0 ? 1 : 0;
}

// The item's CY values in disk order; VlrTotalAproxTributos is not stored.
#define VB_ITEM_VALORES(X)                                                                \
    X(Quantidade)                                                                         \
    X(VlrUnitario)                                                                        \
    X(VlrUnitarioIPI) X(VlrDescontoUnitario) X(VlrAcrescimoUnitario) X(VlrTotalItem)      \
        X(VlrTotalIPI) X(VlrTotalDesconto) X(VlrTotalAcrescimo) X(VlrDescontoRateio)      \
            X(VlrAcrescimoRateio) X(VlrFinalItem) X(DescontoUnitarioDigitado) X(Aliquota) \
                X(VlrAliquota) X(VlrIPI) X(VlrPis) X(VlrCofins) X(FatorIncidenciaPis)     \
                    X(FatorIncidenciaCofins) X(FatorIncidenciaDiferidaPis)                \
                        X(FatorIncidenciaDiferidaCofins)
// Scalar members of the item, used by both directions. Sizes may vary from one member to the next,
// since VB_COPIA takes the size from the member, but each needs the same name and type in both
// records.
#define VB_ITEM_NUMEROS(X)                                                                   \
    X(NumeroItem)                                                                            \
    X(PonteiroProdutoServicoChave)                                                           \
    X(PonteiroVelmoNaturezaReceita) X(PonteiroVelmoContaContabilSPED) X(PonteiroTabelaPreco) \
        X(CodigoTipoItem) X(PonteiroVelmoCFOP) X(CstPis) X(CstDiferidaPis) X(CstCofins)      \
            X(CstDiferidaCofins) X(TipoAliquota) X(SituacaoItem) X(TipoDescontoDigitado)     \
                X(TipoProdutoServico) X(CasasDecimaisValorUnitario) X(IndicadorIAT)          \
                    X(SituacaoTributaria) X(PonteiroVelmoSituacaoTributaria) X(PonteiroVelmoCSOSN)
// Character arrays are kept apart from the scalars because they go through CopiaTexto, which
// zero-pads them instead of copying every byte.
#define VB_ITEM_TEXTOS(X) \
    X(CodigoAliquota)     \
    X(CodigoSituacaoTributaria) X(CodigoCSOSN) X(CodigoTributacaoSaidaIPI) X(CodigoCFOP)
// Adapts VB_COPIA to the X lists. The lists put their entries side by side with no separator, so
// the semicolon has to come from here.
#define VB_X_COPIA(campo) VB_COPIA(campo);
// The same adapter for the text lists.
#define VB_X_TEXTO(campo) VB_COPIA_TEXTO(campo);

// PonteiroLote and Reservado263 are in none of the lists and stay 0. The lot's position therefore
// has to be set after this call.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_ITEMPS& origem, REG_QH_CUPOM_ITEM* destino) {
    std::memset(destino, 0, sizeof *destino);
    // No semicolons are needed after these lines, as each entry expands to a complete statement.
    VB_ITEM_VALORES(VB_X_COPIA)
    VB_ITEM_NUMEROS(VB_X_COPIA)
    VB_ITEM_TEXTOS(VB_X_TEXTO)
}

// Returns the listed members and derives QuantidadeLote, 1 or 0, from whether the item has a lot
// position. VlrTotalAproxTributos comes back as 0, because the disk record has no value for it.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_ITEM& origem, _REG_QH_CUPOM_ITEMPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_ITEM_VALORES(VB_X_COPIA)
    VB_ITEM_NUMEROS(VB_X_COPIA)
    VB_ITEM_TEXTOS(VB_X_TEXTO)
    destino->QuantidadeLote = origem.PonteiroLote != 0 ? 1 : 0;
    // The disk byte is handed out in the first byte of the interface's reserved area. This goes
    // one way: PsToReg does not take it back.
    destino->Reservado254[0] = origem.Reservado263;
}

// One list serves both directions, so a member added here is written and read without further
// changes.
#define VB_LOTE(X)                                                                       \
    X(PIUnitario)                                                                        \
    X(PonteiroLocalArmazenagem)                                                          \
    X(PonteiroLoteES) X(PonteiroVolumeES) X(PonteiroForLote) X(PonteiroVelmoControleFCI) \
        X(TipoProducao) X(ConteudoImportado)

// The lot has no counts or positions of its own to fill in, so the list is the whole conversion.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_ITEM_LOTEPS& origem,
                                   REG_QH_CUPOM_ITEM_LOTE* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_LOTE(VB_X_COPIA)
}

// Mirror of the conversion above: every listed member returns with the value it was stored with.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_ITEM_LOTE& origem,
                                   _REG_QH_CUPOM_ITEM_LOTEPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_LOTE(VB_X_COPIA)
}

// Holds only the members that travel both ways. The two counts are left out because the caller's
// values for them are not accepted.
#define VB_PAGAMENTO(X)                                                        \
    X(VlrAPagar)                                                               \
    X(VlrDescontoCondPagamento) X(VlrAcrescimoCondPagamento) X(VlrTotalAPagar) \
        X(PonteiroCondicaoPagamento)

// QuantidadeParcela and QuantidadeFormaPagamento start at 0 in the disk record, whatever the
// interface record says, and have to be set after this call.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_PAGAMENTOPS& origem,
                                   REG_QH_CUPOM_PAGAMENTO* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_PAGAMENTO(VB_X_COPIA)
}

// Adds the two counts to the shared list. They are stored as counts, so unlike the coupon's client
// and invoice they need no deriving from a position.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_PAGAMENTO& origem,
                                   _REG_QH_CUPOM_PAGAMENTOPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_PAGAMENTO(VB_X_COPIA)
    VB_COPIA(QuantidadeParcela);
    VB_COPIA(QuantidadeFormaPagamento);
}

// Every member goes both ways, including VlrRecebido, so the received value of an instalment is
// stored as the caller gives it.
#define VB_PARCELA(X) X(VlrRecebido) X(VlrParcela) X(DataVencimento) X(NroParcela)

// Nothing is worked out here: VlrRecebido is not checked against VlrParcela.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_PARCELAPS& origem,
                                   REG_QH_CUPOM_PARCELA* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_PARCELA(VB_X_COPIA)
}

// Uses the same list as the write, so the two cannot drift apart.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_PARCELA& origem,
                                   _REG_QH_CUPOM_PARCELAPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_PARCELA(VB_X_COPIA)
}

// Leaves out the counts of instalment indexes and TEF records and the cheque, which are added in
// RegToPs only.
#define VB_FORMA(X)                                                                      \
    X(VlrAPagar)                                                                         \
    X(VlrPago)                                                                           \
    X(PonteiroFormaPagamento) X(TipoPagamento) X(IndicadorEntrada) X(PagamentoCancelado) \
        X(FlagModuloTef)

// The two counts and PonteiroDadosCheque start at 0, so a payment line says it has no dependent
// records until they are set after this call.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_FORMA_PAGAMENTOPS& origem,
                                   REG_QH_CUPOM_FORMA_PAGAMENTO* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_FORMA(VB_X_COPIA)
}

// The index and TEF counts are read as stored, while the cheque is known only by its position.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_FORMA_PAGAMENTO& origem,
                                   _REG_QH_CUPOM_FORMA_PAGAMENTOPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_FORMA(VB_X_COPIA)
    VB_COPIA(QuantidadeIndiceParcela);
    VB_COPIA(QuantidadeDadosTEF);
    // A payment line points to one cheque record at most, so this is 1 or 0.
    destino->QuantidadeDadosCheque = origem.PonteiroDadosCheque != 0 ? 1 : 0;
}

// IndiceParcela is the instalment's place within the payment, counted from 0, and is stored
// unchanged. It is not a disk position, so it needs no translation.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS& origem,
                                   REG_QH_CUPOM_INDICE_PARCELA_PAGTO* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(VlrRecebidoParcela);
    VB_COPIA(IndiceParcela);
}

// Returns the same two members. Whether the index falls within the payment's instalments is not
// checked here.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_INDICE_PARCELA_PAGTO& origem,
                                   _REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(VlrRecebidoParcela);
    VB_COPIA(IndiceParcela);
}

// Values, dates and codes of the card transaction, copied with their exact size. The static_assert
// in VB_COPIA catches a type changed in one record only.
#define VB_TEF_NUMEROS(X)                                                                       \
    X(ValorTotal)                                                                               \
    X(ValorOriginal)                                                                            \
    X(ValorTroco) X(ValorDesconto) X(NumeroIdentificacao) X(DataComprovante) X(HoraComprovante) \
        X(DataPreDatado) X(QuantidadeParcelas) X(Comando) X(TipoTransacao) X(TipoFinanciamento) \
            X(SituacaoTEF) X(FlagModuloTef)
// Texts of the transaction, all fixed-width. One that fills its field has no ending zero, so
// readers must stop at the field's width.
#define VB_TEF_TEXTOS(X)                                                \
    X(RedeAdquirente)                                                   \
    X(NSU) X(CodigoAutenticacao) X(CodigoAutorizacao) X(CodigoControle) \
        X(NomeCartaoAdministradora)

// All the listed members come from the caller, SituacaoTEF among them. Nothing is set by the
// conversion itself.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_TEFPS& origem, REG_QH_CUPOM_TEF* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_TEF_NUMEROS(VB_X_COPIA)
    VB_TEF_TEXTOS(VB_X_TEXTO)
}

// Both lists are used again in full, so the write and the read cover the same members.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_TEF& origem, _REG_QH_CUPOM_TEFPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_TEF_NUMEROS(VB_X_COPIA)
    VB_TEF_TEXTOS(VB_X_TEXTO)
}

// Includes the withdrawal: user, date, time, Retirado and RetiradoBaseCentral. Unlike the coupon's
// integration flags, these are accepted from the caller, so code that must decide
// RetiradoBaseCentral itself has to set it after PsToReg.
#define VB_CHEQUE_NUMEROS(X)                                                            \
    X(VlrRecebido)                                                                      \
    X(NumeroSerie)                                                                      \
    X(DataEmissao) X(DataVencimento) X(PonteiroUsuario) X(DataRetirada) X(HoraRetirada) \
        X(DDDTelefone) X(TipoPessoa) X(Retirado) X(RetiradoBaseCentral)
// Numbers kept as text, so leading zeros survive: a cheque number "000123" is stored with all six
// digits.
#define VB_CHEQUE_TEXTOS(X) \
    X(CodigoBanco)          \
    X(NumeroAgencia)        \
    X(NumeroConta) X(NumeroCheque) X(CpfCnpj) X(Telefone) X(DigitoAgencia) X(DigitoConta)

// Stores the cheque as given, whether withdrawn or not. A record cleared by the caller arrives
// with Retirado at 0, that is, not withdrawn.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_CHEQUEPS& origem,
                                   REG_QH_CUPOM_CHEQUE* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_CHEQUE_NUMEROS(VB_X_COPIA)
    VB_CHEQUE_TEXTOS(VB_X_TEXTO)
}

// Returns the withdrawal members along with the rest, so a reader can tell from one record whether
// the cheque is still held.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_CHEQUE& origem,
                                   _REG_QH_CUPOM_CHEQUEPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_CHEQUE_NUMEROS(VB_X_COPIA)
    VB_CHEQUE_TEXTOS(VB_X_TEXTO)
}

// Copies only the fixed-size members. Without a shared list, a new member has to be added here and
// in RegToPs below.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_DADOS_CLIENTEPS& origem,
                                   REG_QH_CUPOM_DADOS_CLIENTE* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(Numero);
    VB_COPIA_TEXTO(CpfCnpj);
    VB_COPIA_TEXTO(UF);
    VB_COPIA(TipoPessoa);
    VB_COPIA(Exterior);
}

// Same five members as the write, in the same order, which makes the pair easy to compare.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_DADOS_CLIENTE& origem,
                                   _REG_QH_CUPOM_DADOS_CLIENTEPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(Numero);
    VB_COPIA_TEXTO(CpfCnpj);
    VB_COPIA_TEXTO(UF);
    VB_COPIA(TipoPessoa);
    VB_COPIA(Exterior);
}

// The integration key is the single member copied, and here it is taken from the caller, whereas
// the coupon's own PsToReg leaves the key of the same name at 0.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_NOTA_FISCALPS& origem,
                                   REG_QH_CUPOM_NOTA_FISCAL* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(ChaveCompostaIntegracao);
}

// Returns the key alone. The rest of the interface record stays 0.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_NOTA_FISCAL& origem,
                                   _REG_QH_CUPOM_NOTA_FISCALPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(ChaveCompostaIntegracao);
}

// IndiceItem is copied as it stands, without checking that the coupon has such an item.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_ESPELHOPS& origem,
                                   REG_QH_CUPOM_ESPELHO* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(IndiceItem);
    VB_COPIA(TipoMovimentacao);
}

// Reverse of the copy above, with the same two members.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_ESPELHO& origem,
                                   _REG_QH_CUPOM_ESPELHOPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(IndiceItem);
    VB_COPIA(TipoMovimentacao);
}

// Copies IntegradoBaseCentral from the request, although the mark depends on which base stores the
// movement. The server has to set it after this call: the tests send 0 and find 1 in a central
// file.
void CServidorCupomFiscal::PsToReg(const _REG_QH_CUPOM_MOVIMENTO_CAIXAPS& origem,
                                   REG_QH_CUPOM_MOVIMENTO_CAIXA* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(VlrAcumulado);
    VB_COPIA(PonteiroECF);
    VB_COPIA(Data);
    VB_COPIA(Tipo);
    VB_COPIA(IntegradoBaseCentral);
}

// VlrAcumulado is the running total for the printer, day and type as stored, not the value of a
// single movement.
void CServidorCupomFiscal::RegToPs(const REG_QH_CUPOM_MOVIMENTO_CAIXA& origem,
                                   _REG_QH_CUPOM_MOVIMENTO_CAIXAPS* destino) {
    std::memset(destino, 0, sizeof *destino);
    VB_COPIA(VlrAcumulado);
    VB_COPIA(PonteiroECF);
    VB_COPIA(Data);
    VB_COPIA(Tipo);
    VB_COPIA(IntegradoBaseCentral);
}
