#include "test/support/dia_fiscal/PassosVenda.h"

#include <cstdio>

#include "plataforma/Apresentador.h"
#include "test/support/dia_fiscal/MotorDia.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosCupomCheque.h"
#include "vbnucleo/registros/QHDadosCupomDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupomIndiceParcelaPagto.h"
#include "vbservidor/demo/PreparaDemo.h"
#include "vbtelas/cadastros/QHReplicacaoOperadorControle.h"
#include "vbtelas/venda/QHLogicaNotaManual.h"
#include "vbtelas/venda/QHRelatorioDAV.h"
#include "vbtelas/venda/QHRelatorioDAVAdaptador.h"

namespace passos_venda {

namespace {

using C = CQHControleEmissaoCupomFiscal;
using Tela = CMotorDia::Tela;

// Quantities in ten-thousandths, amounts in centavos.
constexpr int64_t kUm = 10000;
CY Centavos(int64_t centavos) { return CyDe(centavos * 100); }

// The demo's products and payment forms by their ERP codes.
constexpr const char* kArroz = "P0001";         // taxed (T)
constexpr const char* kFeijao = "P0007";        // exempt (I)
constexpr const char* kAcucar = "P0013";        // taxed (T)
constexpr const char* kRefrigerante = "P0049";  // tax substitution (F)
constexpr const char* kLeite = "P0043";         // exempt (I)
constexpr const char* kQueijo = "P0121";        // not taxed (N), by weight
constexpr const char* kOleo = "P0025";          // taxed at 12%
constexpr const char* kMacarrao = "P0031";      // taxed at 7%
constexpr const char* kDinheiro = "01";
constexpr const char* kCheque = "02";
constexpr const char* kCartao = "03";

CMotorDia& M(Dia& dia) { return *dia.motor; }

// Every step starts with no answer left over from the one before.
void Limpa(CMotorDia& m) {
    m.GetTela().respostasDialogo.clear();
    m.GetTela().autorizacoes.clear();
    m.GetTela().respostasTexto.clear();
    m.GetTela().aoReceberCheque = nullptr;
    m.GetApresentador().respostas.clear();
}

bool Falha(std::string* erro, const std::string& texto) {
    *erro = texto;
    return false;
}

// The supervisor's authorisation, for steps the cashier may not do alone.
Tela::Autorizacao Supervisor(const Dia& dia) { return {true, true, dia.supervisor}; }

}  // namespace

bool IniciaMotor(Dia& dia, std::string* erro) {
    CQHReplicacaoOperadorControle::Registra();
    CQHRelatorioDAV::SetFabrica([] { return std::make_unique<CQHRelatorioDAVAdaptador>(); });
    dia.motor = std::make_shared<CMotorDia>();
    return M(dia).Inicia(CPreparaDemo::kEmpresa, dia.caixa, dia.sessao, dia.pasta + "/tef", erro);
}

// The supervisor opens the day with R$ 100,00 of change.
bool AberturaDia(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    m.GetTela().autorizacoes = {Supervisor(dia)};
    m.GetTela().respostasDialogo = {
        {true, [](C& motor) { motor.SetValorAberturaDia(Centavos(10000)); }}};
    if (!m.Motor().ExecutaAberturaDoDia()) return Falha(erro, m.Erro("the day did not open"));
    if (m.GetTela().respostasDialogo.size() != 0)
        return Falha(erro, "the day opening asked for no amount");
    return m.Recarrega(erro);
}

// The stored DAV, the equipment's service order and the car's order that
// replaced an earlier one, printed by the engine as management reports
// with the DAV report registered in the till. With none registered the
// engine prints nothing and names no error: the step says so and goes on.
bool ImprimeDAVs(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    if (servidor.Inicializa(CPreparaDemo::kEmpresa, dia.caixa, dia.sessao) < 0)
        return Falha(erro, "the server's data did not open");
    const bool registrado = CQHRelatorioDAV::Cria() != nullptr;
    const struct {
        const char* nome;
        uint64_t chave;
    } documentos[] = {{"the DAV", dia.davAlterado},
                      {"the equipment's DAV-OS", dia.davOS},
                      {"the car's DAV-OS", dia.davOSCarro}};
    for (const auto& d : documentos) {
        if (m.Motor().ImprimirDAV(servidor.GetConexoes(), d.chave)) continue;
        const CQHDadosErro& e = *servidor.GetConexoes()->GetUltimoErro();
        if (e.GetCodigoErro() != 0 || registrado) {
            return Falha(erro, std::string(d.nome) + " was not printed: error " +
                                   std::to_string(e.GetCodigoErro()) + " " + e.GetMensagemErro());
        }
        std::printf("vb_dia_fiscal: %s not printed: no DAV report is registered\n", d.nome);
    }
    return m.Recarrega(erro);
}

// Two rice and one sugar, R$ 50,00 in cash with change.
bool VendaDinheiro(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    return m.Vende(kArroz, 2 * kUm, erro) && m.Vende(kAcucar, kUm, erro) &&
           m.Paga(kDinheiro, 5000, erro) && m.Fecha(1030, erro);
}

// Beans and rice by credit card through the card manager.
bool VendaCartao(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    return m.Vende(kFeijao, kUm, erro) && m.Vende(kArroz, kUm, erro) && m.Paga(kCartao, -1, erro) &&
           m.Fecha(850, erro);
}

// Three sugar and two beans on the "30/60 dias" condition, one cheque for each
// instalment.
bool VendaChequeParcelas(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    if (!m.Vende(kAcucar, 3 * kUm, erro) || !m.Vende(kFeijao, 2 * kUm, erro)) return false;
    CQHDadosCondicaoPagto condicao;
    if (m.Motor().GetConexoes()->ExisteCondicaoPagto("002", &condicao, 1) < 0 ||
        !m.Motor().GetTrataDados()->AlterarCondicaoPagamento(m.Motor().GetDadosCupomFiscal(),
                                                             condicao.GetPonteiroCondicaoPagto())) {
        return Falha(erro, m.Erro("the condition 30/60 was not taken"));
    }
    bool recebidos = true;
    m.GetTela().aoReceberCheque = [&](C& motor, CQHDadosCupomFormaPagamento& forma) {
        const CQHDadosCupomPagamento& pagamento = motor.GetDadosCupomFiscal()->GetRefPagamento(0);
        for (int p = 0; p < pagamento.GetQuantidadeParcela() && recebidos; ++p) {
            const CQHDadosCupomParcela& parcela = pagamento.GetRefParcela(p);
            CQHDadosCupomCheque cheque;
            cheque.SetCodigoBanco("341");
            cheque.SetNumeroAgencia("1234");
            cheque.SetNumeroConta("56789");
            cheque.SetNumeroCheque(p == 0 ? "000101" : "000102");
            cheque.SetDataEmissao(motor.GetDadosCupomFiscal()->GetDataEmissao());
            cheque.SetDataVencimento(parcela.GetDataVencimento());
            cheque.SetVlrRecebido(parcela.GetVlrParcela());
            cheque.SetTipoPessoa('F');
            CQHDadosCupomFormaPagamento linha = forma;
            linha.SetVlrPago(parcela.GetVlrParcela());
            linha.AdicionaDadosCheque(cheque);
            recebidos = motor.ReceberChequeAdicionar(0, p, &linha);
        }
    };
    if (!m.Paga(kCheque, -1, erro)) return false;
    if (!recebidos) return Falha(erro, m.Erro("a cheque was refused"));
    return m.Fecha(1870, erro);
}

// The consumer's CPF given through the customer data dialog; of three
// items the second is cancelled; paid in cash.
bool VendaConsumidorItemCancelado(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    if (!m.Vende(kArroz, kUm, erro) || !m.Vende(kFeijao, kUm, erro) ||
        !m.Vende(kAcucar, kUm, erro)) {
        return false;
    }
    // What dialog 12125 does on OK.
    m.GetTela().respostasDialogo = {{true, [](C& motor) {
                                         CQHDadosCupomDadosCliente cliente;
                                         cliente.SetTipoPessoa('F');
                                         cliente.SetCpfCnpj("111.444.777-35");
                                         cliente.SetNomeCliente("CONSUMIDOR DEMO");
                                         CQHDadosCupom& cupom = *motor.GetDadosCupomFiscal();
                                         cupom.RemoveTodosCliente();
                                         cupom.AdicionaCliente(cliente);
                                         motor.SetProximaAtividade(C::AtividadeNenhuma);
                                     }}};
    m.Motor().AcionaPainelControleCpfCnpj();
    if (m.Motor().GetDadosCupomFiscal()->GetQuantidadeCliente() != 1)
        return Falha(erro, m.Erro("the consumer's CPF was not taken"));
    m.GetApresentador().respostas = {IDYES};
    if (!m.Motor().CancelarItemCupomFiscal(2)) return Falha(erro, m.Erro("item 2 not cancelled"));
    return m.Paga(kDinheiro, -1, erro) && m.Fecha(665, erro);
}

// A coupon of one item cancelled before any payment.
bool CupomCancelado(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    if (!m.Vende(kArroz, kUm, erro)) return false;
    m.GetApresentador().respostas = {IDYES};
    if (!m.Motor().CancelarCupomFiscal())
        return Falha(erro, m.Erro("the coupon was not cancelled"));
    return m.Recarrega(erro);
}

// R$ 20,00 withdrawn, authorised by the supervisor.
bool Sangria(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    m.GetTela().autorizacoes = {Supervisor(dia)};
    if (!m.Motor().EfetuaSangria(Centavos(2000))) return Falha(erro, m.Erro("no withdrawal"));
    return m.Recarrega(erro);
}

// The supervisor takes the till over: X reading, the shift record with the
// day's payments so far, the control file naming the new operator.
bool TrocaOperador(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    m.GetApresentador().respostas = {IDYES};
    m.GetTela().autorizacoes = {Supervisor(dia), Supervisor(dia)};
    if (!m.Motor().EfetuaTrocaOperador() ||
        m.Motor().GetOperacaoExecutada() != C::OperacaoTrocaOperador) {
        return Falha(erro, m.Erro("the operator change failed"));
    }
    return m.Recarrega(erro);
}

// The pending DAV taken from the server and billed in cash.
bool VendaDAV(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    if (servidor.Inicializa(CPreparaDemo::kEmpresa, dia.caixa, dia.sessao) < 0)
        return Falha(erro, "the server's data did not open");
    if (!m.Motor().VenderDAV(servidor.GetConexoes(), dia.dav)) {
        const CQHDadosErro& e = *servidor.GetConexoes()->GetUltimoErro();
        return Falha(erro, "the DAV was not taken: error " + std::to_string(e.GetCodigoErro()) +
                               " " + e.GetMensagemErro());
    }
    return m.Paga(kDinheiro, -1, erro) && m.Fecha(730, erro);
}

// A registered client chosen in the sale parameters; items of every tax
// kind (T 18%, F, I, N); 10% off the first item and
// R$ 1,00 off the coupon; R$ 20,00 by card, then R$ 10,00 in cash with
// change.
bool VendaClienteDescontosDuasFormas(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    if (!m.Vende(kRefrigerante, 2 * kUm, erro)) return false;
    CQHDadosCliente cliente;
    if (m.Motor().GetConexoes()->ExisteCliente("C1001", &cliente) < 0 ||
        cliente.GetPonteiroCliente() == 0) {
        return Falha(erro, m.Erro("client C1001 not found"));
    }
    // What dialog 12124 does on OK.
    const uint32_t ponteiro = cliente.GetPonteiroCliente();
    m.GetTela().respostasDialogo = {{true, [ponteiro](C& motor) {
                                         motor.GetDadosCupomFiscal()->SetPonteiroCliente(ponteiro);
                                         motor.SetProximaAtividade(C::AtividadeNenhuma);
                                     }}};
    m.Motor().AcionaPainelControleParametrizacao(1);
    if (m.Motor().GetDadosCupomFiscal()->GetPonteiroCliente() != ponteiro)
        return Falha(erro, m.Erro("the client was not taken"));
    if (!m.Vende(kLeite, kUm, erro) || !m.Vende(kQueijo, kUm / 2, erro) ||
        !m.Vende(kArroz, kUm, erro)) {
        return false;
    }
    if (!m.Motor().EfetuarAcrescimoDescontoItemCupomFiscal(1, 0, 1, CyDe(10 * 10000)))
        return Falha(erro, m.Erro("the item discount was refused"));
    // The cashier may not give the coupon discount, nor discounts over her
    // limit: at each payment step the supervisor allows them.
    auto autoriza = [&] {
        m.GetApresentador().respostas = {IDYES, IDYES};
        m.GetTela().autorizacoes = {Supervisor(dia), Supervisor(dia)};
    };
    if (!m.DescontoCupom(100, erro)) return false;
    autoriza();
    if (!m.Paga(kCartao, 2000, erro)) return false;
    autoriza();
    if (!m.Paga(kDinheiro, 1000, erro)) return false;
    autoriza();
    return m.Fecha(2735, erro);
}

// A coupon paid and closed, then cancelled as the last coupon.
bool CupomCanceladoAposPagamento(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    if (!m.Vende(kAcucar, kUm, erro) || !m.Paga(kDinheiro, -1, erro) || !m.Fecha(300, erro))
        return false;
    m.GetApresentador().respostas = {IDYES};
    if (!m.Motor().CancelarCupomFiscal())
        return Falha(erro, m.Erro("the last coupon was not cancelled"));
    return m.Recarrega(erro);
}

// A coupon paid by card, cancelled as the last coupon after its voucher:
// the printer's last document is the voucher linked to it, which leaves the
// cancellation open; its card transaction is kept and the cashier is told to
// cancel it through the administrative card function.
bool CartaoCanceladoAposComprovante(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    if (!m.Vende(kAcucar, kUm, erro) || !m.Paga(kCartao, -1, erro) || !m.Fecha(300, erro))
        return false;
    CQHDadosCupom ultimo;
    unsigned long coo = 0;
    if (!m.Motor().GetAcessoECF()->GetDadosUltimoCupomEmitido(&ultimo, coo, 0xFFFFFFFFul))
        return Falha(erro, m.Erro("the card coupon was not read back"));
    if (coo <= ultimo.GetNumeroCOO() || !ultimo.ExistePagamentoTef())
        return Falha(erro, "no card voucher followed the card coupon");
    m.GetApresentador().caixas.clear();
    if (!m.Motor().CancelarCupomFiscal())
        return Falha(erro, m.Erro("the card coupon was not cancelled after its voucher"));
    bool avisado = false;
    for (const CaixaMensagem& c : m.GetApresentador().caixas) avisado = avisado || c.numero == 746;
    if (!avisado) return Falha(erro, "the cashier was not told the card transaction is kept");
    return m.Recarrega(erro);
}

// The pending pre-sale taken from the server and billed in cash.
bool VendaPreVenda(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    if (servidor.Inicializa(CPreparaDemo::kEmpresa, dia.caixa, dia.sessao) < 0)
        return Falha(erro, "the server's data did not open");
    if (!m.Motor().VenderPreVenda(servidor.GetConexoes(), dia.preVenda, false)) {
        const CQHDadosErro& e = *servidor.GetConexoes()->GetUltimoErro();
        return Falha(erro, "the pre-sale was not taken: error " +
                               std::to_string(e.GetCodigoErro()) + " " + e.GetMensagemErro());
    }
    return m.Paga(kDinheiro, -1, erro) && m.Fecha(730, erro);
}

// In the manual-invoice mode a sale is registered against a manual invoice
// of today, number 1234 (what dialog 12210 does on OK), paid in cash.
bool VendaNotaManual(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    m.Motor().SetModoRegistroNotaManual(true);
    m.GetTela().respostasDialogo = {{true, [](C& motor) {
                                         CQHLogicaNotaManual logica(motor);
                                         logica.Abre(nullptr);
                                         logica.Confirma(CQHLogicaNotaManual::Hoje(), 1234);
                                     }}};
    const bool ok =
        m.Vende(kFeijao, 2 * kUm, erro) && m.Paga(kDinheiro, -1, erro) && m.Fecha(970, erro);
    m.Motor().SetModoRegistroNotaManual(false);
    if (ok && m.GetTela().respostasDialogo.size() != 0)
        return Falha(erro, "the manual invoice was not asked for");
    return ok;
}

// Olive oil (ICMS 12%) and pasta (7%) on the condition "003", which adds 2%
// to the coupon; paid by card.
bool VendaAcrescimoCondicao(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    if (!m.Vende(kOleo, kUm, erro) || !m.Vende(kMacarrao, kUm, erro)) return false;
    CQHDadosCondicaoPagto condicao;
    if (m.Motor().GetConexoes()->ExisteCondicaoPagto("003", &condicao, 1) < 0 ||
        condicao.GetTipoDescAcresc() != 2 ||
        !m.Motor().GetTrataDados()->AlterarCondicaoPagamento(m.Motor().GetDadosCupomFiscal(),
                                                             condicao.GetPonteiroCondicaoPagto())) {
        return Falha(erro, m.Erro("the condition with a surcharge was not taken"));
    }
    return m.Paga(kCartao, -1, erro) && m.Fecha(729, erro);
}

// The day closed: the Z.
bool ReducaoZ(Dia& dia, std::string* erro) {
    CMotorDia& m = M(dia);
    Limpa(m);
    m.GetTela().autorizacoes = {Supervisor(dia)};
    m.GetApresentador().respostas = {IDYES};
    if (!m.Motor().ExecutaFechamentoDoDia()) return Falha(erro, m.Erro("no Z"));
    return true;
}

bool FechaMotor(Dia& dia, std::string*) {
    dia.motor.reset();
    return true;
}

}  // namespace passos_venda
