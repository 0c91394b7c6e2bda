#pragma once
// What the user/branch notice does, without a window: refresh the users of
// the local base from the server (group 2) and check the access again, or
// change the operator. The coupon engine is reached through Motor, so tests
// drive the notice with a fake engine and a real synchronisation controller.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CQHControleEmissaoCupomFiscal;
class CQHControleSincronizacao;
class wxWindow;

class ModeloUsuarioFilial {
public:
    static constexpr uint32_t IDD = 12212;
    static constexpr int IDC_TITULO = 14079;
    static constexpr int IDC_TEXTO = 14080;
    static constexpr int IDC_ATUALIZAR = 14077;
    static constexpr int IDC_TROCAR = 14078;
    // The users' data group of a download.
    static constexpr uint32_t kGrupoUsuarios = 0x2;
    static const char* const kTitulo;
    static const char* const kTexto;

    // What the notice needs of the coupon engine.
    class Motor {
    public:
        virtual ~Motor() = default;
        // Serial number and branch of the engine's printer.
        virtual std::string NumeroSerie() = 0;
        virtual uint32_t Filial() = 0;
        virtual bool TemAcesso(uint32_t usuario, uint32_t filial) = 0;
        virtual bool TrocaOperador() = 0;
        // The last error of the engine's data connection, shown to the user.
        virtual void MostraUltimoErro(wxWindow* dono) = 0;
    };
    // The engine itself behind Motor (borrowed).
    static std::unique_ptr<Motor> DoMotor(CQHControleEmissaoCupomFiscal& motor);

    using FabricaControle = std::function<std::unique_ptr<CQHControleSincronizacao>()>;

    ModeloUsuarioFilial(Motor& motor, std::string empresa, uint32_t usuario, int32_t sessao);
    ~ModeloUsuarioFilial();

    // The controller of each refresh (default: a plain one); tests give one
    // over fake facades.
    void SetFabricaControle(FabricaControle fabrica) { m_fabrica = std::move(fabrica); }

    // Refreshes the users and checks the access again; true when the
    // notice ends with IDOK. A failed download asks 281 (Yes repeats); a
    // refused access shows the engine's last error.
    bool AtualizarCadastro(wxWindow* dono);
    // True when the engine changed the operator; otherwise its last error
    // is shown.
    bool TrocarUsuario(wxWindow* dono);

private:
    Motor& m_motor;
    std::string m_empresa;
    uint32_t m_usuario;
    int32_t m_sessao;
    FabricaControle m_fabrica;
};
