#include "test/support/dia_fiscal/PassosPeriodo.h"

#include <memory>

#include "plataforma/Relogio.h"
#include "simuladores/ecf/ControleSimulador.h"
#include "test/support/dia_fiscal/MotorDia.h"
#include "test/support/dia_fiscal/RelogioPeriodo.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"

namespace passos_periodo {

namespace {

// Quantities in ten-thousandths, amounts in centavos.
constexpr int64_t kUm = 10000;

// The demo's goods, service and card forms by their ERP codes.
constexpr const char* kArroz = "P0001";    // taxed (T)
constexpr const char* kFeijao = "P0007";   // exempt (I)
constexpr const char* kAcucar = "P0013";   // taxed (T)
constexpr const char* kOleo = "P0025";     // taxed at 12%
constexpr const char* kServico = "S1001";  // ISS 5%
constexpr const char* kCredito = "03";     // first administrator
constexpr const char* kDebito = "04";      // second administrator

// A later day opens at nine.
constexpr uint32_t kHoraAbertura = 90000;

bool Falha(std::string* erro, const std::string& texto) {
    *erro = texto;
    return false;
}

// Day n of the period (1 the second): the printer's clock and the till's
// read its date at nine.
bool DiaDoPeriodo(::Dia& dia, int n, std::string* erro) {
    if (dia.datas[0] == 0) {
        const DataHora hoje = Relogio::Atual().Agora();
        dia.datas[0] = static_cast<uint32_t>(hoje.ano * 10000 + hoje.mes * 100 + hoje.dia);
    }
    const uint32_t data = RelogioPeriodo::SomaDias(dia.datas[0], n);
    ControleSimulador impressora;
    if (!impressora.DefineRelogio(data, kHoraAbertura))
        return Falha(erro, "the printer's clock was not set");
    Relogio::Define(nullptr);
    auto relogio = std::make_shared<RelogioPeriodo>(Relogio::Atual(), data, kHoraAbertura);
    Relogio::Define(relogio.get());
    dia.relogio = relogio;
    dia.datas[n] = data;
    return true;
}

void Limpa(CMotorDia& m) {
    m.GetTela().respostasDialogo.clear();
    m.GetTela().autorizacoes.clear();
    m.GetTela().respostasTexto.clear();
    m.GetTela().aoReceberCheque = nullptr;
    m.GetApresentador().respostas.clear();
}

}  // namespace

bool SegundoDia(::Dia& dia, std::string* erro) { return DiaDoPeriodo(dia, 1, erro); }
bool TerceiroDia(::Dia& dia, std::string* erro) { return DiaDoPeriodo(dia, 2, erro); }

// The installation service (ISS 5%) and rice, by the first administrator's
// credit card.
bool VendaServicoCredito(::Dia& dia, std::string* erro) {
    CMotorDia& m = *dia.motor;
    Limpa(m);
    return m.Vende(kServico, kUm, erro) && m.Vende(kArroz, kUm, erro) &&
           m.Paga(kCredito, -1, erro) && m.Fecha(5365, erro);
}

// Two sugar and beans by the second administrator's debit card.
bool VendaDebito(::Dia& dia, std::string* erro) {
    CMotorDia& m = *dia.motor;
    Limpa(m);
    return m.Vende(kAcucar, 2 * kUm, erro) && m.Vende(kFeijao, kUm, erro) &&
           m.Paga(kDebito, -1, erro) && m.Fecha(1085, erro);
}

// Two olive oil (12%) and sugar on the condition "003", whose 2% goes onto
// each item; by debit card.
bool VendaAcrescimoItensDebito(::Dia& dia, std::string* erro) {
    CMotorDia& m = *dia.motor;
    Limpa(m);
    if (!m.Vende(kOleo, 2 * kUm, erro) || !m.Vende(kAcucar, kUm, erro)) return false;
    CQHDadosCondicaoPagto condicao;
    if (m.Motor().GetConexoes()->ExisteCondicaoPagto("003", &condicao, 1) < 0 ||
        !m.Motor().GetTrataDados()->AlterarCondicaoPagamento(m.Motor().GetDadosCupomFiscal(),
                                                             condicao.GetPonteiroCondicaoPagto())) {
        return Falha(erro, m.Erro("the condition with a surcharge was not taken"));
    }
    return m.Paga(kDebito, -1, erro) && m.Fecha(1183, erro);
}

}  // namespace passos_periodo
