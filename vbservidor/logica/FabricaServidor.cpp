// The server objects each session gets.

#include <memory>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbservidor/logica/ProgramaServidor.h"

namespace {

// Until the in-process server set is linked in, every operation answers
// E_NOTIMPL with its server's code.
class CSemServidores : public CQHAcessoBase {
public:
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                         \
    int Nome(QH_TIPOS(__VA_ARGS__), CQHDadosErro* erro) override {                  \
        return Falha(erro, canal::kNaoImplementado, EServidorAcesso::Servidor);     \
    }
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

protected:
    long OnInicializa() override { return 0; }
};

}  // namespace

CServidorCanal::FabricaBackEnd CProgramaServidor::FabricaBackEnd() {
    return [] { return std::make_unique<CSemServidores>(); };
}

void CProgramaServidor::RegistraBackEnds() {
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        if (local) return nullptr;
        CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual();
        if (atual == nullptr) return nullptr;
        return std::make_unique<CQHAcessoEncaminhado>(*atual);
    });
}
