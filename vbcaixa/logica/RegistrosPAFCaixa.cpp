#include "vbcaixa/logica/RegistrosPAFCaixa.h"

#include <memory>

#include "framework/QHZVFCPrograma.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"
#include "vbtelas/menufiscal/LogicaRelatoriosGerenciais.h"
#include "vbtelas/venda/QHArquivoRegistrosPAFAdaptador.h"
#include "vbtelas/venda/QHRelatorioDAVAdaptador.h"

namespace {

std::string Texto(int32_t numero) {
    bool erro = false;
    return LeMensagem(numero, erro);
}

}  // namespace

void CRegistrosPAFCaixa::Registra(CQHControleSincronizacao& controle,
                                  std::function<bool()> conectado) {
    RegistraIdentificacaoPAF();
    // The Menu Fiscal's registers file, too, comes from the server's data
    // when the till is connected and has sent its movements.
    LogicaRegistrosPAF::DefineSessaoServidor([&controle, conectado] {
        std::string motivo;
        return PreparaServidor(controle, conectado && conectado(), motivo);
    });
    // The issued-DAVs report reads the DAVs on the server when the till works
    // on its local base.
    LogicaRelatoriosGerenciais::DefineSessaoServidor([conectado] { return conectado && conectado(); });
    CQHArquivoRegistrosPAF::SetFabrica([&controle, conectado] {
        return std::make_unique<CQHArquivoRegistrosPAFAdaptador>(
            [&controle, conectado](std::string& motivo) {
                return PreparaServidor(controle, conectado && conectado(), motivo);
            });
    });
    CQHRelatorioDAV::SetFabrica([] { return std::make_unique<CQHRelatorioDAVAdaptador>(); });
}

bool CRegistrosPAFCaixa::PreparaServidor(CQHControleSincronizacao& controle, bool conectado,
                                         std::string& motivo) {
    if (!conectado) {
        motivo = Texto(kSemServidor);
        return false;
    }
    controle.SetBaseServidorFromLocal(
        CQHControleSincronizacao::LeSerialControle(controle.GetRegCtrlReplicado()));
    bool pendente = false;
    if (controle.ExisteSincronizacaoPendente(&pendente) < 0 || pendente) {
        motivo = Texto(kEnvioPendente);
        return false;
    }
    return true;
}
