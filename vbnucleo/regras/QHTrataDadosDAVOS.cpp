/*
 * Checks a service order before it is stored and decides whether a stored one has to be cancelled.
 * ValidarGravacao runs the base-class DAV checks first, then looks at the kind of item under
 * repair in the first service-order record and hands that record to the vehicle or the equipment
 * check. A refusal leaves through Aviso with a message number and a field number.
 */
#include "vbnucleo/regras/QHTrataDadosDAVOS.h"

#include <string>

#include "vbnucleo/base/QHMensagens.h"

namespace {

// True for an empty string as well as one made up of spaces, tabs and line ends.
bool VazioAparado(const std::string& texto) {
    return texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

CQHTrataDadosDAVOS::~CQHTrataDadosDAVOS() = default;

bool CQHTrataDadosDAVOS::ValidaTipoRegistro(const CQHDadosPVDAV* documento) {
    return documento->GetTipoPVDAV() == kDAVOS;
}

bool CQHTrataDadosDAVOS::ValidarGravacao(CQHDadosRegBase* registro) {
    auto* d = dynamic_cast<CQHDadosPVDAV*>(registro);
    // The cast gives null both for a null record and for a record of another class, so both end
    // here.
    if (d == nullptr) return ErroRegra(E_INVALIDARG);
    if (!CQHTrataDadosDAV::ValidarGravacao(d)) return false;
    if (d->GetQuantidadeInfoOS() == 0) {
        ReportaErroFatal(0x800407C8u, 386901, 1157, "QHTrataDadosDAVOS", 34, __DATE__);
    }
    CQHDadosPVDAVInfoOS& info = d->GetRefInfoOS(0);
    bool valido = false;
    switch (info.GetTipoItemConserto()) {
        case 1:
        case 2:
            valido = ValidaEquipProd(&info);
            break;
        case 4:
            valido = ValidaAutomovel(&info);
            break;
        default:
            return Aviso(460, 19);
    }
    if (!valido) return false;
    // Set last, so a failed vehicle or equipment check returns before this line changes the title.
    d->SetTitulo("ORDEM DE SERVIÇO");
    return true;
}

bool CQHTrataDadosDAVOS::ValidaEquipProd(CQHDadosPVDAVInfoOS* info) {
    if (VazioAparado(info->GetNumeroSerie())) return Aviso(466, 25);
    return true;
}

bool CQHTrataDadosDAVOS::ValidaAutomovel(CQHDadosPVDAVInfoOS* info) {
    if (VazioAparado(info->GetRenavam())) return Aviso(461, 20);
    if (VazioAparado(info->GetPlaca())) return Aviso(462, 21);
    if (info->GetAno() == 0) return Aviso(463, 22);
    if (info->GetPonteiroMarca() == 0) return Aviso(464, 23);
    if (info->GetPonteiroModelo() == 0) return Aviso(465, 24);
    return true;
}

bool CQHTrataDadosDAVOS::PrecisaCancelar(CQHDadosPVDAV* d) {
    // A zero key marks an order that was not stored yet, which has nothing to cancel.
    if (d->GetChaveCompostaPVDAV() == 0) return false;
    for (int i = 0; i < d->GetQuantidadeItem(); ++i) {
        const CQHDadosPVDAVItem& item = d->GetRefItem(i);
        if (item.GetTipoProdutoServico() != 'S') continue;
        // Status 0 or the kCancelado bit on one service item is enough. Product items were skipped
        // above, so an order made up of products gives false.
        if (item.GetSituacaoItem() == 0 || (item.GetSituacaoItem() & kCancelado)) return true;
    }
    return false;
}
