// Record routines of the pre-sale and DAV group for items, item
// compositions, item batches, instalments, relations, service-order data
// and the change log. None of these records carries an MD5.

#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"
#include "vbnucleo/arquivos/RegPVDAV.h"
#include "vbnucleo/check/QHCheckPVDAV.h"

// The record routines copy raw disk bytes into these structs, so a field that moved would make a
// check read its neighbour's bytes. With these asserts a changed layout stops the build instead of
// giving false messages.
static_assert(offsetof(REG_QH_PVDAV_ITEM, VlrUnitario) == 8);
static_assert(offsetof(REG_QH_PVDAV_ITEM, VlrTotalItem) == 32);
static_assert(offsetof(REG_QH_PVDAV_ITEM, VlrFinalItem) == 56);
static_assert(offsetof(REG_QH_PVDAV_ITEM, TipoDescontoDigitado) == 113);
static_assert(offsetof(REG_QH_PVDAV_ITEM, TipoProdutoServico) == 114);
static_assert(offsetof(REG_QH_PVDAV_ITEM, Reservado116) == 116);
static_assert(offsetof(REG_QH_PVDAV_ITEM_COMPOSICAO, VlrTotalItem) == 48);
static_assert(offsetof(REG_QH_PVDAV_ITEM_COMPOSICAO, VlrFinalItem) == 72);
static_assert(offsetof(REG_QH_PVDAV_ITEM_COMPOSICAO, Reservado98) == 98);
static_assert(offsetof(REG_QH_PVDAV_ITEM_LOTE, Reservado30) == 30);
static_assert(offsetof(REG_QH_PVDAV_PARCELA, Reservado16) == 16);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, PonteiroProdutoChave) == 12);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, PonteiroMarca) == 16);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, PonteiroModelo) == 20);
static_assert(offsetof(REG_QH_PVDAV_INFOOS, Reservado101) == 101);
static_assert(offsetof(REG_QH_PVDAV_LOG, VlrFinalItem) == 24);
static_assert(offsetof(REG_QH_PVDAV_LOG, PonteiroUsuario) == 44);
static_assert(offsetof(REG_QH_PVDAV_LOG, DataAlteracao) == 48);
static_assert(offsetof(REG_QH_PVDAV_LOG, TipoProdutoServico) == 57);
static_assert(offsetof(REG_QH_PVDAV_LOG, SituacaoTributaria) == 58);
static_assert(offsetof(REG_QH_PVDAV_LOG, Reservado60) == 60);

namespace {

// As the top of a 64-bit signed field it leaves only the lower bound at work: with the range 1 to
// kMaximo, just zero and negative values fall outside.
constexpr int64_t kMaximo = INT64_MAX;
// Shared by the item and the log, so a new situation must be valid for both. It is a set, not a
// range: 2 is reported although it lies between 1 and 4.
constexpr uint8_t kSituacoesItem[] = {0, 1, 4, 7};

}  // namespace

// Checks one item on a local copy of its bytes. The order of the calls is the order of the
// messages, and the tests compare whole message lists, so moving a call can change the expected
// output.
void CQHCheckPVDAV::VerificaRegistroPVDAVItem(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_PVDAV_ITEM>(bytes);
    VerificaFaixa("Quantidade", 1, kMaximo, r.Quantidade.int64);
    VerificaFaixa("Valor Unitário", 1, kMaximo, r.VlrUnitario.int64);
    VerificaFaixa("Valor Total Item", 1, kMaximo, r.VlrTotalItem.int64);
    VerificaFaixa("Valor Final Item", 1, kMaximo, r.VlrFinalItem.int64);
    VerificaTextoPVDAV(r.PonteiroComplemento);
    // The flag true makes the key mandatory; the service-order record passes false for its own key
    // and may leave it zero.
    VerificaProdutoServicoChave(r.PonteiroProdutoServicoChave, true);
    // First position at 92, count at 104: the batch position lies between.
    VerificaFilhosPVDAV(r.PonteiroComposicao, r.QuantidadeComposicao,
                        &CQHArqBufferPVDAV::ArqPVDAVComposicao, "Item Composição");
    // Zero means no batch and passes. Any other position must be readable in the month's batch
    // file: with one batch stored, 1 passes and 2 gives a read failure.
    VerificaLoteItem(r.PonteiroLote);
    // A zero date is reported here too, as \"zerada\", because the last argument makes it
    // mandatory.
    VerificaData(r.DataInclusao, "Data Inclusão", true);
    VerificaConjunto("Situação Item", r.SituacaoItem, kSituacoesItem);
    VerificaTipoValorPercentual(r.TipoDescontoDigitado);
    VerificaTipoProdutoServico(r.TipoProdutoServico);
    VerificaSituacaoTributaria(r.SituacaoTributaria);
    // The reserved tail must stay zero. A new field placed there needs its own check, and this
    // start offset must move with it.
    VerificaFiller(r.Reservado116, sizeof r.Reservado116);
}

// Takes the item's value, key, batch, type and tax rules, but has no text, date, situation or
// children to follow.
void CQHCheckPVDAV::VerificaRegistroPVDAVItemComposicao(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_PVDAV_ITEM_COMPOSICAO>(bytes);
    VerificaFaixa("Quantidade", 1, kMaximo, r.Quantidade.int64);
    VerificaFaixa("Valor Unitário", 1, kMaximo, r.VlrUnitario.int64);
    VerificaFaixa("Valor Total Item", 1, kMaximo, r.VlrTotalItem.int64);
    VerificaFaixa("Valor Final Item", 1, kMaximo, r.VlrFinalItem.int64);
    VerificaProdutoServicoChave(r.PonteiroProdutoServicoChave, true);
    VerificaLoteItem(r.PonteiroLote);
    VerificaTipoProdutoServico(r.TipoProdutoServico);
    VerificaSituacaoTributaria(r.SituacaoTributaria);
    VerificaFiller(r.Reservado98, sizeof r.Reservado98);
}

// Looks at the two flags and the filler only; the record's other fields go by without a message.
// An all-zero record passes, since 0 is a valid value for both flags.
void CQHCheckPVDAV::VerificaRegistroPVDAVItemLote(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_PVDAV_ITEM_LOTE>(bytes);
    VerificaIndicador("Conteúdo Importado", r.ConteudoImportado);
    // A flag takes 0 or 1, so 2 gives a message that names both limits.
    VerificaIndicador("Tipo Produção", r.TipoProducao);
    VerificaFiller(r.Reservado30, sizeof r.Reservado30);
}

// The due date is mandatory and must exist in the calendar: 20260231 is reported as invalid.
void CQHCheckPVDAV::VerificaRegistroPVDAVParcela(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_PVDAV_PARCELA>(bytes);
    VerificaFaixa("Valor Parcela", 1, kMaximo, r.VlrParcela.int64);
    VerificaData(r.DataVencimento, "Data Vencimento", true);
    VerificaFiller(r.Reservado16, sizeof r.Reservado16);
}

// Works by offset instead of through a struct: the key is in bytes 0 to 7 and the filler in bytes
// 8 to 15, so the caller must pass at least 16 bytes.
void CQHCheckPVDAV::VerificaRegistroPVDAVRelacionamento(const uint8_t* bytes) {
    uint64_t chave = 0;
    // Copied rather than read through a cast pointer, as the record bytes need not be aligned for
    // a 64-bit value.
    std::memcpy(&chave, bytes, sizeof chave);
    VerificaChave(chave, true);
    VerificaFiller(bytes + 8, 8);
}

// Most of this record is optional: the replaced document's key, the equipment, the product key and
// the three texts may be empty. Brand, model and repair kind may not.
void CQHCheckPVDAV::VerificaRegistroPVDAVInfoOS(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_PVDAV_INFOOS>(bytes);
    VerificaChave(r.ChaveCompostaSubstituido, false);
    VerificaEquipamento(r.PonteiroEquipamento);
    VerificaProdutoServicoChave(r.PonteiroProdutoChave, false);
    // Both brand/model fields: a zero is always reported.
    VerificaMarcaModelo(r.PonteiroMarca);
    // Gives the same field name as the brand check, so a record with both at zero yields two
    // identical lines.
    VerificaMarcaModelo(r.PonteiroModelo);
    // Another set with a gap: 3 is reported, although 2 and 4 pass.
    static constexpr uint8_t kTiposConserto[] = {1, 2, 4};
    VerificaConjunto("Tipo Item Conserto", r.TipoItemConserto, kTiposConserto);
    VerificaTexto(r.NumeroSerie, sizeof r.NumeroSerie, "Número de Série", false);
    VerificaTexto(r.Placa, sizeof r.Placa, "Placa", false);
    VerificaTexto(r.Renavam, sizeof r.Renavam, "Renavam", false);
    VerificaFiller(r.Reservado101, sizeof r.Reservado101);
}

// Applies the item's rules to the values kept in the log, then asks for who and when: user, date
// and time are all mandatory.
void CQHCheckPVDAV::VerificaRegistroPVDAVLog(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_PVDAV_LOG>(bytes);
    VerificaFaixa("Quantidade", 1, kMaximo, r.Quantidade.int64);
    VerificaFaixa("Valor Unitário", 1, kMaximo, r.VlrUnitario.int64);
    VerificaFaixa("Valor Final Item", 1, kMaximo, r.VlrFinalItem.int64);
    VerificaProdutoServicoChave(r.PonteiroProdutoServicoChave, true);
    VerificaUsuario(r.PonteiroUsuario, true);
    VerificaData(r.DataAlteracao, "Data Alteração", true);
    VerificaHora(r.HoraAlteracao, "Hora Alteração", true);
    VerificaConjunto("Situação Item", r.SituacaoItem, kSituacoesItem);
    VerificaTipoProdutoServico(r.TipoProdutoServico);
    VerificaSituacaoTributaria(r.SituacaoTributaria);
    static constexpr uint8_t kTiposAlteracao[] = {1, 2, 4};
    VerificaConjunto("Tipo Alteração", r.TipoAlteracao, kTiposAlteracao);
    VerificaFiller(r.Reservado60, sizeof r.Reservado60);
}
