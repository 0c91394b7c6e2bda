// The server objects each session gets.

#include <memory>

#include "vbnucleo/acesso/QHAcessoBase.h"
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
