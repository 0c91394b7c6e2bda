#pragma once
// CMotorDia: the till's coupon engine run without a display, as the sale
// screen drives it: products by their codes at the branch's prices, payment
// forms by their ERP codes, the closing and storing of the coupon. Dialogs
// and boxes get scripted answers (the fake screen and presenter); the card
// manager stand-in runs inside the engine's waits, so a card sale takes no
// real time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "test/support/ApresentadorFalso.h"
#include "test/support/TelaEmissaoCupomFalsa.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

class CQHDadosProdutoServico;
class GerenciadorTEF;

class CMotorDia {
public:
    using Tela = TelaEmissaoCupomFalsa;

    CMotorDia();
    ~CMotorDia();
    CMotorDia(const CMotorDia&) = delete;
    CMotorDia& operator=(const CMotorDia&) = delete;

    // The engine on the till's local base, printer connected, loaded; the
    // card manager stand-in over its folders under pastaTEF.
    bool Inicia(const std::string& empresa, uint32_t usuario, int32_t sessao,
                const std::string& pastaTEF, std::string* erro);

    // The engine on the server's data without a printer, as the manual-sale
    // program drives it: the caller fills the coupon's branch, origin,
    // number and dates.
    bool IniciaSemImpressora(const std::string& empresa, uint32_t usuario, int32_t sessao,
                             std::string* erro);

    CQHControleEmissaoCupomFiscal& Motor() { return *m_motor; }
    Tela& GetTela() { return m_tela; }
    ApresentadorFalso& GetApresentador() { return m_apresentador; }

    // A product or service by its code; quantidade in ten-thousandths; the price from the coupon's
    // (else the branch's) table.
    bool Vende(const char* codigo, int64_t quantidade, std::string* erro);
    // A discount on the whole coupon, as the payment screen takes it: the
    // amount typed, then the condition's plan computed again.
    bool DescontoCupom(int64_t centavos, std::string* erro);
    // The payment form of that ERP code, for centavos (-1: what is left).
    bool Paga(const char* codigoForma, int64_t centavos, std::string* erro);
    // The form's position in the local base (0 when not found).
    uint32_t Forma(const char* codigoForma);
    // The coupon's total checked, payment finished, coupon closed on the
    // printer and stored, the engine loaded for the next coupon.
    bool Fecha(int64_t totalCentavos, std::string* erro);
    // What the sale screen does between coupons.
    bool Recarrega(std::string* erro);

    // A product or service of the local base by its ERP code.
    bool Procura(const char* codigo, CQHDadosProdutoServico* produto);
    // The engine's last error as a text for the step's failure.
    std::string Erro(const std::string& oque);
    // Runs acao with the card manager stepping at each engine wait.
    bool ComGerenciadorTEF(const std::function<bool()>& acao);

private:
    class RelogioTEF;
    ApresentadorFalso m_apresentador;
    Tela m_tela;
    std::unique_ptr<CQHControleEmissaoCupomFiscal> m_motor;
    std::unique_ptr<GerenciadorTEF> m_gerenciador;
};
