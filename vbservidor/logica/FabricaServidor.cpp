// The server objects each session gets: the local back end made for the
// company's data folder, with the login and the company list answered by
// the ERP master-data object, which the local base does not offer.

#include <memory>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/canal/QHAcessoEncaminhado.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/local/QHAcessoLocalCentral.h"
#include "vbnucleo/local/QHServidoresLocais.h"
#include "vbservidor/logica/ProgramaServidor.h"

namespace {

class CQHAcessoServidorLocal : public CQHAcessoLocalCentral {
public:
    CQHAcessoServidorLocal() = default;

    int FazLogin(const CQHDadosInicializa& inicializa, CQHDadosUsuario* usuario,
                 CQHDadosErro* erro) override {
        if (erro != nullptr) erro->Limpar();
        CServidorConexaoVelmo* velmo = GetServidores().GetServidorVelmo();
        if (velmo == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        _REG_QH_INICIALIZAPS dados{};
        inicializa.CopiarPara(&dados);
        _REG_QH_USUARIOPS entrada{};
        if (usuario != nullptr) {
            leiaute::GravaTexto(entrada.Apelido, usuario->GetApelido());
            leiaute::GravaTexto(entrada.Senha, usuario->GetSenha());
        }
        _REG_QH_USUARIOPS saida{};
        const long status = velmo->FazLogin(dados, entrada, &saida);
        CQHDadosUsuario::LimparSenha(entrada);
        if (status < 0) {
            CQHDadosUsuario::LiberaCopia(saida);
            return Falha(erro, status, EServidorAcesso::Velmo);
        }
        if (usuario != nullptr) {
            usuario->CopiarDe(&saida);
            usuario->LimparSenha();
        }
        CQHDadosUsuario::LiberaCopia(saida);
        return 1;
    }

    int GetListaEmpresas(T_Lista<CQHDadosBaseDados>* lista, CQHDadosErro* erro) override {
        if (erro != nullptr) erro->Limpar();
        CServidorConexaoVelmo* velmo = GetServidores().GetServidorVelmo();
        if (velmo == nullptr) {
            if (erro != nullptr) *erro = GetServidores().GetUltimoErro();
            return 0;
        }
        _REG_QH_LISTA_BASE_DADOSPS empresas{};
        const long status = velmo->BuscaListaBaseDados(&empresas);
        if (status >= 0 && lista != nullptr && empresas.Quantidade != 0) {
            lista->RemoveTodos();
            lista->CopiarDe(empresas.Lista, empresas.Quantidade);
        }
        LiberaLista(&empresas);
        if (status < 0) return Falha(erro, status, EServidorAcesso::Velmo);
        return 1;
    }
};

}  // namespace

CServidorCanal::FabricaBackEnd CProgramaServidor::FabricaBackEnd() {
    return [] { return std::make_unique<CQHAcessoServidorLocal>(); };
}

void CProgramaServidor::RegistraBackEnds() {
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        if (local) return std::make_unique<CQHAcessoLocal>();
        CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual();
        if (atual == nullptr) return nullptr;
        return std::make_unique<CQHAcessoEncaminhado>(*atual);
    });
}
