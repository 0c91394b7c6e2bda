#pragma once
// CQHZVVelmoDocument: the document every module program's document derives
// from. Owns the company session: AbreEmpresa (company and login, version
// check and conversion, the initialisation exchange, the printer checks,
// the views) and FechaEmpresa. The session state lives in the program's
// application information and current user.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/QHZVFCDocument.h"
#include "vbnucleo/registros/QHDadosInicializacaoOut.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/impressora/QHAcessoECF.h"

class CQHZVVelmoAppInfo;
class CQHZVVelmoUsuario;

// The program's own data version, 1.1.2.
inline constexpr int kVersaoDadosPrograma = 5;
// The text of a data-file version number ("??.??.??" for an unknown one).
std::string TextoVersaoDados(int numero);

// Request and result of the initialisation exchange.
struct PedidoInicializacao {
    std::string empresa;
    int32_t sessao = 0;
    uint32_t usuario = 0;
};
struct ResultadoInicializacao {
    CQHDadosInicializacaoOut saida;
    CQHDadosUsuarioPermissao permissao;
};
// The exchange with the data layer (module 24, project code "QH"); a failure
// is the fatal report (366951, 366960, 376744).
void QHZVDadosInicializacao(const PedidoInicializacao& pedido, ResultadoInicializacao& resultado,
                            bool local);

// The printer checks of the start-up, over any access with the calls of
// CQHAcessoECF (tests give a scripted one): the message shown (56 when the
// access fails, 655 when the serial number, or the Grand Total with no
// coupon open, does not match), 0 for none. They only warn. The Grand Total
// is not compared either while the till's recovery file holds a close or
// cancellation under way (passoPendente of the serial, as
// CQHControleEmissaoCupomFiscal::PassoImpressoraPendente): the printer may
// have done it before the till stopped, and the till's start-up writes its
// record and the PAF copy first, then compares (a mismatch left is its 726).
template <class Acesso, class Pendente>
int32_t MensagemVerificaImpressora(Acesso& ecf, Pendente passoPendente) {
    if (!ecf.VerificaImpressoraConfigurada()) return 0;
    if (!ecf.InicializaAcesso(true, true)) return 56;
    const std::string serie = ecf.GetDadosEmissorECF()->GetNumeroSerial();
    if (ecf.ValidaNumeroSeriePAF(serie) == 0) return 655;
    if (!ecf.ExisteCupomFiscalAberto() && !passoPendente(serie) &&
        ecf.ValidaTotalizadorGeralPAF() == 0) {
        return 655;
    }
    return 0;
}

class CQHZVVelmoDocument : public CQHZVFCDocument {
public:
    CQHZVVelmoDocument();

    virtual bool GetBaseLocal() { return false; }
    virtual void FechaEmpresa();
    virtual void ReabreEmpresa();
    virtual void AbreEmpresa();

    bool OnNewDocument() override;
    void OnFinaliza() override;

protected:
    // The company dialog and login (CQHEmpresa::GetEmpresaEx); false when
    // the person gave up. Tests replace it.
    virtual bool EscolheEmpresa(std::string& empresa, uint32_t& usuario, CQHDadosUsuario& registro);
    // The printer access of the start-up checks.
    virtual std::unique_ptr<CQHAcessoECF> CriaAcessoECF();

    void AntesEntrega(bool ocupado) override;
    void AposEntrega() override;
    void AntesAcordar() override;
    void AposAcordar() override;
    [[noreturn]] void LancaErroGravacao(int32_t tipo, int32_t resultado, uint32_t numero,
                                        const uint16_t* servidor) override;

private:
    void VerificaImpressora();
    void OnComandoEmpresa(wxCommandEvent& evento);
    CQHZVVelmoAppInfo& Info() const;
    CQHZVVelmoUsuario& Usuario() const;
};
