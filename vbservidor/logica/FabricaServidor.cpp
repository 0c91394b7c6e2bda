// The server objects each session gets (CQHAcessoServidorLocal), and the
// back ends that the server objects' own facades get inside the program.

#include <memory>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/check/RegistraCheck.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbservidor/logica/ImpressaoVelmoServidor.h"
#include "vbservidor/logica/ProgramaServidor.h"
#include "vbservidor/logica/QHAcessoServidorLocal.h"

CServidorCanal::FabricaBackEnd CProgramaServidor::FabricaBackEnd() {
    return [] { return std::make_unique<CQHAcessoServidorLocal>(); };
}

void CProgramaServidor::RegistraBackEnds() {
    RegistraCheck();
    CImpressaoVelmoServidor::Registra();
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        if (local) return std::make_unique<CQHAcessoLocal>();
        CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual();
        if (atual == nullptr) return nullptr;
        return std::make_unique<CQHAcessoEncaminhado>(*atual);
    });
}
