/*
 * Decides whether a user may save a PVDAV record. The right to maintain that type is enough by
 * itself; a user holding only the right to refuse passes when the new record, set against the one
 * the back end has stored, amounts to a refusal. The caller's bytes are decoded first, then the
 * permissions are read, and the stored record is fetched only if the first test fails. Undecodable
 * bytes and failed reads all end in a denial.
 */
#include "vbnucleo/canal/DireitoPVDAV.h"

#include "vbnucleo/canal/CodificacaoCanal.h"

namespace canal {

namespace {

constexpr uint8_t kPendente = 1;
constexpr uint8_t kRecusado = 16;
// Tested as a bit, while the two situations above are compared as whole values.
constexpr uint8_t kItemCancelado = 2;
// The header, the items and the service order's object are all the
// comparison reads.
constexpr uint16_t kLeItens = 0x004;
// Combined with kLeItens in the stored record's read; without it the object comparison would have
// nothing stored to look at.
constexpr uint16_t kLeInfoOS = 0x100;

bool MesmoItem(const CQHDadosPVDAVItem& a, const CQHDadosPVDAVItem& b) {
    // Quantity and price are compared as raw 64-bit integers, so the smallest change in either
    // makes the items differ.
    return a.GetPonteiroProdutoServicoChave() == b.GetPonteiroProdutoServicoChave() &&
           a.GetTipoProdutoServico() == b.GetTipoProdutoServico() &&
           a.GetQuantidade().int64 == b.GetQuantidade().int64 &&
           a.GetVlrUnitario().int64 == b.GetVlrUnitario().int64;
}

// The object of a service order, which a refusal leaves as it was.
bool MesmoObjeto(const CQHDadosPVDAVInfoOS& a, const CQHDadosPVDAVInfoOS& b) {
    return a.GetTipoItemConserto() == b.GetTipoItemConserto() &&
           a.GetChaveCompostaSubstituido() == b.GetChaveCompostaSubstituido() &&
           a.GetPonteiroEquipamento() == b.GetPonteiroEquipamento() &&
           a.GetPonteiroProdutoChave() == b.GetPonteiroProdutoChave() &&
           a.GetPonteiroMarca() == b.GetPonteiroMarca() &&
           a.GetPonteiroModelo() == b.GetPonteiroModelo() && a.GetAno() == b.GetAno() &&
           a.GetNumeroSerie() == b.GetNumeroSerie() && a.GetPlaca() == b.GetPlaca() &&
           a.GetRenavam() == b.GetRenavam();
}

}  // namespace

bool SoRecusa(const CQHDadosPVDAV& gravado, const CQHDadosPVDAV& novo) {
    if (gravado.GetSituacao() != kPendente || novo.GetSituacao() != kRecusado) return false;
    if (gravado.GetTipoPVDAV() != novo.GetTipoPVDAV()) return false;
    if (gravado.GetPonteiroCliente() != novo.GetPonteiroCliente() ||
        gravado.GetPonteiroFilial() != novo.GetPonteiroFilial() ||
        gravado.GetPonteiroVendedor() != novo.GetPonteiroVendedor())
        return false;
    // Equal counts also keep the index below valid for the stored record.
    if (gravado.GetQuantidadeItem() != novo.GetQuantidadeItem()) return false;
    for (int i = 0; i < novo.GetQuantidadeItem(); ++i) {
        const CQHDadosPVDAVItem& n = novo.GetRefItem(i);
        // Every item must carry the cancelled bit: a situation of 3 passes, 1 does not.
        if ((n.GetSituacaoItem() & kItemCancelado) == 0) return false;
        // Items are matched by position, so the same items in another order do not pass.
        if (!MesmoItem(gravado.GetRefItem(i), n)) return false;
    }
    // The server keeps one object per order: the first element.
    const bool objetoGravado = gravado.GetQuantidadeInfoOS() > 0;
    // The object must be present on both sides or on neither; element 0 is read only when both
    // have one.
    if (objetoGravado != (novo.GetQuantidadeInfoOS() > 0)) return false;
    return !objetoGravado || MesmoObjeto(gravado.GetRefInfoOS(0), novo.GetRefInfoOS(0));
}

// soRecusa widens the answer only for the DAV and DAVOS types, and only together with the matching
// refusal right. A PV always needs its maintenance right, and an unknown type is denied.
bool PermiteGravaPVDAV(const CQHDadosUsuarioPermissao& p, const CQHDadosPVDAV& novo,
                       bool soRecusa) {
    switch (novo.GetTipoPVDAV()) {
        case CQHDadosPVDAV::kTipoPV:
            return p.GetPermissao_ManterPreVenda() != 0;
        case CQHDadosPVDAV::kTipoDAV:
            return p.GetPermissao_ManterDAV() != 0 ||
                   (soRecusa && p.GetPermissao_RecusarDAV() != 0);
        case CQHDadosPVDAV::kTipoDAVOS:
            return p.GetPermissao_ManterDAVOS() != 0 ||
                   (soRecusa && p.GetPermissao_RecusarDAVOS() != 0);
        default:
            return false;
    }
}

bool PermiteGravaPVDAV(CQHAcessoBase& backEnd, uint32_t usuario, const std::string& dados) {
    CLeitorCanal leitor(dados.data(), dados.size());
    uint64_t chave = 0;
    uint8_t presente = 0;
    CQHDadosPVDAV novo;
    // Follows the order of the call's arguments: the key, the presence byte of the record, then
    // the record itself.
    if (!Decodifica(leitor, chave) || !leitor.LeInteiro(presente) || presente != 1 ||
        !Decodifica(leitor, novo))
        return false;
    CQHDadosUsuarioPermissao permissao;
    CQHDadosErro erro;
    if (backEnd.LePermissaoUsuario(usuario, &permissao, &erro) == 0) return false;
    if (PermiteGravaPVDAV(permissao, novo, false)) return true;
    // Without a key there is no stored record to compare with, so a new record can never pass as a
    // refusal.
    if (chave == 0) return false;
    T_Lista<CQHDadosPVDAV> gravados;
    if (backEnd.LePonteirosPVDAV(1, &chave, &gravados, kLeItens | kLeInfoOS, &erro) == 0 ||
        gravados.GetQuantidade() != 1)
        return false;
    const CQHDadosPVDAV& gravado = gravados.GetRef(0);
    // The record read back must carry the key asked for before it can serve as the basis of the
    // comparison.
    return gravado.GetChaveCompostaPVDAV() == chave && SoRecusa(gravado, novo) &&
           PermiteGravaPVDAV(permissao, novo, true);
}

}  // namespace canal
