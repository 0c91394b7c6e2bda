/*
 * Deals with a user who has no access to the branch of the connected ECF, by refreshing the local
 * user data or by switching the operator. Both actions return true when the user may go on. They
 * reach the sale engine only through the Motor interface, which MotorEmissao implements over the
 * real engine, so another implementation can take its place.
 */
#include "vbtelas/cadastros/ModeloUsuarioFilial.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/cadastros/DownloadBaseLocal.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

const char* const ModeloUsuarioFilial::kTitulo = "Atenção";
const char* const ModeloUsuarioFilial::kTexto =
    "Usuário atual não possui acesso a filial do ECF conectado.\n\nVocê pode:\n"
    "1 - Habilitar esta filial para o usuário atual no Velmo Empresarial, Importar Registros no "
    "menu Cadastros do RE RUR e optar pelo botão Atualizar Cadastro para atualizar a relação "
    "Usuário/Filial.\n\n"
    "2 - Trocar Usuário para acessar o sistema com um usuário que possua acesso a esta filial.\n\n"
    "3 - Fechar o aplicativo sem efetuar nenhuma ação.";

namespace {

// Keeps only a reference, so the emission engine has to outlive this adapter.
class MotorEmissao : public ModeloUsuarioFilial::Motor {
public:
    explicit MotorEmissao(CQHControleEmissaoCupomFiscal& motor) : motor_(motor) {}

    std::string NumeroSerie() override {
        CQHDadosEmissorECF* emissor = motor_.GetDadosEmissorECF();
        // With no emitter data the serial is empty, and Filial below gives 0, instead of following
        // a null pointer.
        return emissor ? emissor->GetNumeroSerial() : std::string();
    }
    uint32_t Filial() override {
        CQHDadosEmissorECF* emissor = motor_.GetDadosEmissorECF();
        return emissor ? emissor->GetPonteiroFilial() : 0;
    }
    bool TemAcesso(uint32_t usuario, uint32_t filial) override {
        return motor_.GetTrataDados()->ValidarPermissaoUsuarioFilial(usuario, filial);
    }
    bool TrocaOperador() override { return motor_.EfetuaTrocaOperador(); }
    void MostraUltimoErro(wxWindow* dono) override {
        CQHBufferDados* conexoes = motor_.GetConexoes();
        // Shows nothing when there is no connection or no recorded error, so a refusal can end
        // without a message.
        if (conexoes && conexoes->GetUltimoErro()) {
            MostraErroRegistro(*conexoes->GetUltimoErro(), dono);
        }
    }

private:
    CQHControleEmissaoCupomFiscal& motor_;
};

}  // namespace

std::unique_ptr<ModeloUsuarioFilial::Motor> ModeloUsuarioFilial::DoMotor(
    CQHControleEmissaoCupomFiscal& motor) {
    return std::make_unique<MotorEmissao>(motor);
}

// The Motor is held by reference: whoever receives the pointer from DoMotor has to keep it alive
// as long as this object.
ModeloUsuarioFilial::ModeloUsuarioFilial(Motor& motor, std::string empresa, uint32_t usuario,
                                         int32_t sessao)
    : m_motor(motor), m_empresa(std::move(empresa)), m_usuario(usuario), m_sessao(sessao) {}

ModeloUsuarioFilial::~ModeloUsuarioFilial() = default;

bool ModeloUsuarioFilial::AtualizarCadastro(wxWindow* dono) {
    // m_fabrica, when set, replaces the real controller; if it returns null the update ends as
    // false.
    std::unique_ptr<CQHControleSincronizacao> controle =
        m_fabrica ? m_fabrica() : std::make_unique<CQHControleSincronizacao>();
    if (!controle) return false;
    // Finalised on every way out.
    struct Finalizacao {
        // Declared after controle, so it is destroyed first and Finaliza runs while the controller
        // still exists.
        CQHControleSincronizacao& c;
        ~Finalizacao() { c.Finaliza(); }
    } finalizacao{*controle};
    controle->Inicializa(m_empresa, m_usuario, m_sessao);
    // Downloads just the user group, for the serial of the connected emitter. When it fails, no
    // error is shown from here.
    if (!atualizacao_base_local::BaixaBaseLocal(*controle, m_motor.NumeroSerie(), kGrupoUsuarios,
                                                dono)) {
        return false;
    }
    // A successful download does not mean that access was granted, so the permission is checked
    // again against the refreshed data.
    if (m_motor.TemAcesso(m_usuario, m_motor.Filial())) return true;
    m_motor.MostraUltimoErro(dono);
    return false;
}

bool ModeloUsuarioFilial::TrocarUsuario(wxWindow* dono) {
    // Success rests on the engine's answer alone; the branch permission is not checked again here.
    if (m_motor.TrocaOperador()) return true;
    m_motor.MostraUltimoErro(dono);
    return false;
}
