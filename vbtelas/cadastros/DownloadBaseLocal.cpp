#include "vbtelas/cadastros/DownloadBaseLocal.h"

#include "plataforma/TiposWin.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/kit/RotinasTela.h"

namespace atualizacao_base_local {

bool BaixaComRepeticao(const std::function<long()>& baixa, wxWindow* dono) {
    for (;;) {
        // Every failure of the controller is negative, the failed copy into
        // the local base too: it never reaches the success message.
        if (baixa() >= 0) {
            MostraMensagem(dono, 283, MB_OK | MB_ICONINFORMATION);
            return true;
        }
        if (MostraMensagem(dono, 281, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
            return false;
        }
    }
}

bool BaixaBaseLocal(CQHControleSincronizacao& controle, const std::string& serie, uint32_t grupos,
                    wxWindow* dono) {
    return BaixaComRepeticao(
        [&] { return controle.GetBaseLocalFromServidor(serie, grupos, false); }, dono);
}

}  // namespace atualizacao_base_local
