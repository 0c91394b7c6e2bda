// CQHAcessoServidorLocal: the login and the company list through the ERP
// master-data object, the ERP update on the company folder, and the failure
// of every operation this program does not host.

#include "vbservidor/logica/QHAcessoServidorLocal.h"

#include <type_traits>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/integracao/QHAtualizaDadosVelmo.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/QHAcessoServidorLocalPadroes.h"
#include "vbservidor/logica/ServidorIntegracao.h"

namespace {

// Deduces the class that declares a method: the address of an inherited method has the base's
// member pointer type, even when it is named through the derived class. Only the return type is
// used, inside decltype; the body never needs to run.
template <class C, class... A>
constexpr C* ClasseDe(int (C::*)(A...)) {
    return nullptr;
}

}  // namespace

// Every warning of the local base is overridden: hosted here, by the central
// base, or generated as a failure; a hosted mark without its method fails.
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                                   \
    static_assert(                                                                            \
        AvisoLocal == 0 || !std::is_same_v<decltype(ClasseDe(&CQHAcessoServidorLocal::Nome)), \
                                           CQHAcessoLocalBase*>,                              \
        #Nome " falls to the local base's warning");
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

// Defines a failing method for each operation that has a local warning and no hosted mark. The
// header declares them under the same condition, so the two must change together. Adding a mark
// removes the generated method, and a handwritten one must then take its place.
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                           \
    QH_PP_SE(QH_PP_NAO_ZERO(AvisoLocal))                                              \
    (QH_PP_SE(QH_PP_NAO(QH_PP_MARCADO(QH_SERVIDOR_HOSPEDA_, Nome)))(                  \
        int CQHAcessoServidorLocal::Nome(QH_TIPOS(__VA_ARGS__), CQHDadosErro* erro) { \
            return NaoHospedada(erro, OperacaoAcesso_##Nome);                         \
        }))
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

CQHAcessoServidorLocal::CQHAcessoServidorLocal() = default;

// Defined here, where CServidorIntegracao is a complete type: the header only forward-declares it,
// and the unique_ptr needs the full type to delete it.
CQHAcessoServidorLocal::~CQHAcessoServidorLocal() = default;

int CQHAcessoServidorLocal::NaoHospedada(CQHDadosErro* erro, EOperacaoAcesso operacao) {
    if (erro != nullptr) {
        erro->Limpar();
        erro->SetErro(E_NOTIMPL, Codigo(operacao));
        erro->SetCodigoErro(kOperacoesAcesso[operacao].avisoLocal);
    }
    return 0;
}

// Translates between two conventions: the server object answers a negative status on failure,
// while this interface answers 1 for done and 0 or the result of Falha for a failure. On a refusal
// the caller's user is left as it came.
int CQHAcessoServidorLocal::FazLogin(const CQHDadosInicializa& inicializa, CQHDadosUsuario* usuario,
                                     CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CServidorConexaoVelmo* velmo = Servidor<CServidorConexaoVelmo>(erro);
    if (velmo == nullptr) return 0;
    _REG_QH_INICIALIZAPS dados{};
    inicializa.CopiarPara(&dados);
    _REG_QH_USUARIOPS entrada{};
    // Without a user the record stays zeroed, and the login is still tried with an empty name and
    // password.
    if (usuario != nullptr) {
        leiaute::GravaTexto(entrada.Apelido, usuario->GetApelido());
        leiaute::GravaTexto(entrada.Senha, usuario->GetSenha());
    }
    _REG_QH_USUARIOPS saida{};
    const long status = velmo->FazLogin(dados, entrada, &saida);
    // Done before the status is looked at, so the password copy is cleared on success and on
    // refusal alike.
    CQHDadosUsuario::LimparSenha(entrada);
    if (status < 0) {
        CQHDadosUsuario::LiberaCopia(saida);
        return Falha(erro, status, EServidorAcesso::Velmo);
    }
    if (usuario != nullptr) {
        // The copy must be taken before saida is released below. The password is then cleared, so
        // the user handed back to the till carries none.
        usuario->CopiarDe(&saida);
        usuario->LimparSenha();
    }
    CQHDadosUsuario::LiberaCopia(saida);
    return 1;
}

int CQHAcessoServidorLocal::GetListaEmpresas(T_Lista<CQHDadosBaseDados>* lista,
                                             CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    CServidorConexaoVelmo* velmo = Servidor<CServidorConexaoVelmo>(erro);
    if (velmo == nullptr) return 0;
    _REG_QH_LISTA_BASE_DADOSPS empresas{};
    const long status = velmo->BuscaListaBaseDados(&empresas);
    // The caller's list is replaced only when companies came back. A successful answer with none
    // returns 1 and leaves the list as it was.
    if (status >= 0 && lista != nullptr && empresas.Quantidade != 0) {
        lista->RemoveTodos();
        lista->CopiarDe(empresas.Lista, empresas.Quantidade);
    }
    // Released before the status is tested, so a failed call frees whatever the record holds too.
    LiberaLista(&empresas);
    if (status < 0) return Falha(erro, status, EServidorAcesso::Velmo);
    return 1;
}

// The ERP update run on the company folder, as the session's user (the
// channel has checked the right to import).
int CQHAcessoServidorLocal::AtualizarBaseDados(uint32_t tabelas, CQHDadosErro* erro) {
    acessolocal::LimpaErro(erro);
    const CQHDadosInicializa dados = GetDadosInicializa();
    // A new object for each call, so no state is kept between updates. The company, user and
    // session number come from this session's own data, not from the caller.
    CQHAtualizaDadosVelmo atualizacao;
    atualizacao.SetBaseLocal(false);
    long status =
        atualizacao.Inicializa(dados.GetEmpresa(), dados.GetUsuario(), dados.GetNumeroSessao());
    // The update runs only if the initialisation succeeded; otherwise the first failing status is
    // the one reported.
    if (status >= 0) status = atualizacao.AtualizaDados(tabelas);
    return status < 0 ? Falha(erro, status, EServidorAcesso::Velmo) : 1;
}

// The object stays owned by this back end, so callers must not delete the pointer. Null means that
// the failure has already been passed to Falha with the caller's record.
CServidorIntegracao* CQHAcessoServidorLocal::GetServidorIntegracao(CQHDadosErro* erro) {
    if (!m_integracao) {
        m_integracao = std::make_unique<CServidorIntegracao>();
        m_integracao->SetBaseLocal(false);
    }
    // Tested apart from the creation above: an object whose initialisation failed is kept, and the
    // next call tries to initialise it again.
    if (!m_integracao->EstaInicializado()) {
        const CQHDadosInicializa dados = GetDadosInicializa();
        const long status = m_integracao->Inicializa(dados.GetEmpresa(), dados.GetUsuario(),
                                                     dados.GetNumeroSessao());
        // A status that is not negative is not enough. If the object still says it is not
        // initialised, QH_E_NAO_INICIALIZADO is reported in place of that status.
        if (status < 0 || !m_integracao->EstaInicializado()) {
            Falha(erro, status < 0 ? status : QH_E_NAO_INICIALIZADO, EServidorAcesso::Integracao);
            return nullptr;
        }
    }
    return m_integracao.get();
}
