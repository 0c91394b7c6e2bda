// Whole-document operations of CQHTrataDadosPVDAV: cancelling a stored DAV
// and preparing a copy of a document.
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"

namespace {

constexpr const char* kFonte = "QHTrataDadosPVDAV";
constexpr uint8_t kSituacaoPendente = 0x01;
constexpr uint8_t kSituacaoCancelado = 0x10;

}  // namespace

// A read error is fatal, while an empty result just returns false. Items go through
// CancelaItemPVDAV, so those already cancelled stay as they are and are not subtracted twice.
bool CQHTrataDadosPVDAV::CancelaDAV(uint64_t chave) {
    T_Lista<CQHDadosPVDAV> documentos;
    long status = GetConexoes()->LePonteirosPVDAV(1, &chave, &documentos, 0xFFFF);
    if (status != 0) FalhaFatal(status, 381055, kFonte, 824);
    if (documentos.GetQuantidade() == 0) return false;
    CQHDadosPVDAV& d = documentos.GetRef(0);
    for (int i = 0; i < d.GetQuantidadeItem(); ++i) CancelaItemPVDAV(&d, &d.GetRefItem(i));
    // Swaps the pending bit for the cancelled one and keeps the rest: 0x01 becomes 0x10, 0x03
    // becomes 0x12.
    d.SetSituacao(static_cast<uint8_t>((d.GetSituacao() & ~kSituacaoPendente) | kSituacaoCancelado));
    uint64_t gravada = chave;
    status = GetConexoes()->GravaPVDAV(chave, &d, &gravada);
    if (status != 0) FalhaFatal(status, 381063, kFonte, 845);
    return true;
}

bool CQHTrataDadosPVDAV::CopiarPVDAV(CQHDadosPVDAV* d) {
    if (d->GetSituacao() & kSituacaoCancelado) return Aviso(454, 0);
    bool perguntou = false;
    bool mantem = true;
    // Runs backwards so that deleting line i does not shift the lines still to be visited.
    for (int i = d->GetQuantidadeItem() - 1; i >= 0; --i) {
        if ((d->GetRefItem(i).GetSituacaoItem() & kExcluido) == 0) continue;
        // Asked at the first excluded item, with No as the default button; the answer then holds
        // for the others.
        if (!perguntou) {
            perguntou = true;
            mantem = MostraMensagem(453, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
        }
        if (!mantem) d->DeletarItem(i);
    }
    if (d->GetTipoPVDAV() == kDAVOS) {
        for (int i = 0; i < d->GetQuantidadeInfoOS(); ++i) {
            d->GetRefInfoOS(i).SetChaveCompostaSubstituido(0);
        }
    }
    // The entries describe the source document, not the copy.
    d->RemoveTodosLog();
    return true;
}
