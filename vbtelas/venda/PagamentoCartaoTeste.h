#pragma once
// Fixture of the payment and card tests: the coupon engine fixture plus the
// card manager stand-in in the same process (each pause of the fake clock
// runs one step of it), its request and response folders in the till's
// settings, payment forms for money, card, cheque and other programmed in the
// printer, a till with card module 1, and a screen that can script the
// card-manager wait and the operator boxes.

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simuladores/tef/ControleGerenciadorTEF.h"
#include "simuladores/tef/GerenciadorTEF.h"
#include "simuladores/tef/LivroTEF.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/tef/QHGeradorTEF.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

// The engine with the card steps reachable, and a hook before each request
// to the card manager (the tests stop the "process" there).
class MotorCartaoTeste : public CQHControleEmissaoCupomFiscalExposto {
public:
    using CQHControleEmissaoCupomFiscal::CancelarTransacoesPendentesTEF;
    using CQHControleEmissaoCupomFiscal::CancelarTransacoesTEF;
    using CQHControleEmissaoCupomFiscal::EmitirComprovantes;
    using CQHControleEmissaoCupomFiscal::EmitirPromissoria;
    using CQHControleEmissaoCupomFiscal::GetCondPagtoPadrao;
    using CQHControleEmissaoCupomFiscal::GetFormaPagtoPadrao;
    using CQHControleEmissaoCupomFiscal::PreparaTEF;
    std::function<void(const char*)> antesTroca;

protected:
    void AntesTrocaTEF(const char* etapa) override {
        if (antesTroca) antesTroca(etapa);
    }
};

// Thrown by a test's hook: the till stops there as if killed.
struct ProcessoInterrompido {};

class TelaCartaoFalsa : public TelaEmissaoCupomFalsa {
public:
    bool FuncaoAdmTef(uint8_t flags, uint8_t& gerenciador) override {
        chamadas.push_back("dialogo:12177");
        flagsRecebidas = flags;
        gerenciador = 1;
        return admOk;
    }
    bool DesisteEsperaTEF(bool permitida) override {
        if (desiste && desiste(permitida)) {
            ++desistencias;
            return true;
        }
        return false;
    }
    int MostraTexto(const std::string& texto, uint32_t estilo, JanelaTela dono) override {
        if (aoTexto) aoTexto(texto);
        return TelaEmissaoCupomFalsa::MostraTexto(texto, estilo, dono);
    }
    void MostraErro(const CQHDadosErro& erro, JanelaTela dono) override {
        TelaEmissaoCupomFalsa::MostraErro(erro, dono);
        if (aoErro) aoErro();
    }

    bool admOk = true;
    uint8_t flagsRecebidas = 0;
    int desistencias = 0;
    std::function<bool(bool)> desiste;
    std::function<void(const std::string&)> aoTexto;
    std::function<void()> aoErro;
};

// A presenter that also appends each box's number to a file, so what the
// operator saw survives the process that showed it.
class ApresentadorRegistrado : public ApresentadorFalso {
public:
    explicit ApresentadorRegistrado(std::string arquivo) : arquivo_(std::move(arquivo)) {}
    int Mostra(const CaixaMensagem& caixa) override {
        std::ofstream(arquivo_, std::ios::app) << "caixa:" << caixa.numero << '\n';
        return ApresentadorFalso::Mostra(caixa);
    }

private:
    std::string arquivo_;
};

class PagamentoCartaoTeste : public EmissaoCupomTeste {
protected:
    static constexpr uint32_t kDinheiro = 1;
    static constexpr uint32_t kCartao = 2;
    static constexpr uint32_t kCheque = 3;
    static constexpr uint32_t kOutro = 4;
    static constexpr uint32_t kSemImpressora = 5;
    static constexpr uint32_t kEstranho = 6;
    static constexpr uint32_t kPromissoria = 7;

    class RelogioGerenciador : public RelogioFalso {
    public:
        using RelogioFalso::RelogioFalso;
        void Dorme(uint32_t ms) override {
            RelogioFalso::Dorme(ms);
            if (aoDormir) aoDormir();
        }
        std::function<void()> aoDormir;
    };

    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        relogioTEF.aoDormir = [this] {
            // A stop asked through the control leaves the manager gone.
            if (gerenciadorAtivo && gerenciador && !gerenciador->Processa()) {
                gerenciadorAtivo = false;
            }
        };
        Relogio::Define(&relogioTEF);
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         std::string(VB_SOURCE_DIR) + "/dados"));
        requisicao = pasta.Arquivo("Req");
        resposta = pasta.Arquivo("Resp");
        estado = pasta.Arquivo("tefsim");
        ::mkdir(requisicao.c_str(), 0700);
        ::mkdir(resposta.c_str(), 0700);
        CQHAcessoRegistry registro;
        registro.SetDiretorioTEFPayGoRequisicao(requisicao);
        registro.SetDiretorioTEFPayGoResposta(resposta);
        NovoGerenciador();

        Forma(kDinheiro, 1, "Dinheiro");
        Forma(kCartao, 4, "Cartao");
        Forma(kCheque, 2, "Cheque");
        Forma(kOutro, 8, "Outros");
        Forma(kSemImpressora, 8, "Vale");
        Forma(kEstranho, 16, "Outros");
        Forma(kPromissoria, 8, "Outros");
        CQHDadosFormaPagto promissoria =
            dados.Armazem<CQHDadosFormaPagto>().porNumero.at(kPromissoria);
        promissoria.SetEmitirCNFVinculado(1);
        dados.DefineRegistro(kPromissoria, promissoria);
        // The till has card module 1.
        CQHDadosEmissorECF emissor = dados.Armazem<CQHDadosEmissorECF>().porCodigo.at(kSerie);
        emissor.SetFlagsTEF(1);
        dados.DefineRegistroCodigo(kSerie, emissor);
        dados.DefineRegistro(kEmissor, emissor);
        CQHDadosUsuarioPermissao permissao;
        permissao.SetPermissao_EfetuarTransacaoAdministrativaTEF(1);
        dados.DefineRegistro(kUsuario, permissao);
        // The printer knows card, cheque and other forms.
        CQHAcessoECF acesso;
        acesso.SetBaseLocal(true);
        ASSERT_EQ(acesso.Inicializa("EMP01", kUsuario, 1), 0);
        ASSERT_TRUE(acesso.InicializaAcesso(true, false));
        for (const char* nome : {"Cartao", "Cheque", "Outros"}) {
            ASSERT_TRUE(acesso.ProgramaFormaPagamento(nome, std::string(nome) == "Cartao"));
        }
    }

    void TearDown() override {
        cartao.reset();
        EmissaoCupomTeste::TearDown();
    }

    void NovoGerenciador() {
        gerenciador =
            std::make_unique<GerenciadorTEF>(ConfiguracaoTEF{requisicao, resposta, estado});
        ASSERT_TRUE(gerenciador->Inicia());
    }

    void Forma(uint32_t numero, uint8_t tipo, const char* nome) {
        CQHDadosFormaPagto f;
        f.SetPonteiroFormaPagto(numero);
        f.SetTipoPagamento(tipo);
        f.SetDescricao(nome);
        if (tipo == 4) f.SetTipoTEF(1);
        dados.DefineRegistro(numero, f);
    }

    // The engine started on the data folder (as after a restart).
    void IniciaCartao() {
        motor.reset();
        cartao = std::make_unique<MotorCartaoTeste>();
        cartao->SetBaseLocal(true);
        ASSERT_EQ(cartao->Inicializa("EMP01", kUsuario, 1), 0);
        cartao->SetTela(&telaCartao);
        cartao->CarregarDadosInicializacao();
    }
    // Engine B as the next start makes it: the card manager back, the engine
    // started and an interrupted coupon recovered; then what the cashier
    // does: the finalisation of a coupon the printer closed, the
    // cancellation of one still open.
    void RecuperaEFinaliza() {
        NovoGerenciador();
        IniciaCartao();
        if (M().GetOperacaoExecutada() == CQHControleEmissaoCupomFiscal::OperacaoCupomRecarregado) {
            M().RecuperacaoCupomFiscal();
        }
        if (C().GetNumeroCOO() != 0 && !Drv().ExisteCupomFiscalAberto() && ExisteArquivo()) {
            M().FinalizaCupomFiscal();
        } else if (C().GetNumeroCOO() != 0 && Drv().ExisteCupomFiscalAberto()) {
            M().CancelarCupomFiscal();
        }
    }
    MotorCartaoTeste& M() { return *cartao; }
    CQHConexaoImpressora& Drv() { return *cartao->GetAcessoECF()->GetConexaoImpressora(); }
    CQHDadosCupom& C() { return *cartao->GetDadosCupomFiscal(); }
    uint32_t Erro() { return cartao->GetConexoes()->GetUltimoErro()->GetCodigoErro(); }

    void VendeItem(int64_t centavos = 1000) {
        CQHDadosCupomItem item = Item(kProduto, 100, centavos);
        ASSERT_TRUE(cartao->VenderItem(&item, true)) << Erro();
    }
    // A form entry for what is left to receive (or `centavos`).
    CQHDadosCupomFormaPagamento Linha(uint32_t forma, int64_t centavos = -1) {
        CQHDadosCupomFormaPagamento l;
        cartao->GetTrataDados()->SugerirFormaPagamento(&C(), forma, 0, &l, false);
        l.SetPonteiroFormaPagamento(forma);
        if (centavos >= 0) {
            l.SetVlrPago(V(centavos));
        }
        if (forma == kCartao) l.SetFlagModuloTef(1);
        return l;
    }
    bool Paga(uint32_t forma, int64_t centavos = -1) {
        return cartao->EfetivarFormaPagamento(0, Linha(forma, centavos), false, false);
    }

    // From now on the message boxes and the card texts shown go to a file
    // too, one a line ("caixa:<number>", "texto:<text>" with its line breaks
    // as '|'), whichever process shows them.
    void RegistraOperador(const std::string& arquivo) {
        arquivoOperador = arquivo;
        registrado = std::make_unique<ApresentadorRegistrado>(arquivo);
        telaCartao.aoTexto = [arquivo](const std::string& texto) {
            std::string linha = texto;
            for (char& c : linha)
                if (c == '\n' || c == '\r') c = '|';
            std::ofstream(arquivo, std::ios::app) << "texto:" << linha << '\n';
        };
    }
    std::vector<std::string> LinhasOperador() {
        std::vector<std::string> linhas;
        std::ifstream f(arquivoOperador);
        for (std::string l; std::getline(f, l);) linhas.push_back(l);
        return linhas;
    }

    ControleGerenciadorTEF Controle() { return ControleGerenciadorTEF(estado); }
    LivroTEF Livro() {
        LivroTEF l(estado);
        l.Carrega();
        return l;
    }
    int Conta(LivroTEF::Situacao s, const std::string& comando = "CRT") {
        // The ledger held by name: its entries die with it.
        const LivroTEF livro = Livro();
        int n = 0;
        for (const auto& l : livro.Lancamentos()) n += l.situacao == s && l.comando == comando;
        return n;
    }
    bool NenhumPendente() {
        const LivroTEF livro = Livro();
        for (const auto& l : livro.Lancamentos())
            if (l.situacao == LivroTEF::Situacao::pendente) return false;
        return true;
    }
    std::string Bobina() {
        std::ifstream f(controle.ArquivoBobina(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::vector<CQHDadosCupomTEF> Registros(const CQHDadosCupom& c) {
        std::vector<CQHDadosCupomTEF> r;
        for (int p = 0; p < c.GetQuantidadePagamento(); ++p)
            for (int f = 0; f < c.GetRefPagamento(p).GetQuantidadeFormaPagamento(); ++f)
                for (int t = 0;
                     t < c.GetRefPagamento(p).GetRefFormaPagamento(f).GetQuantidadeDadosTEF(); ++t)
                    r.push_back(c.GetRefPagamento(p).GetRefFormaPagamento(f).GetDadosTEF(t));
        return r;
    }

    RelogioGerenciador relogioTEF{DataHora{2026, 12, 14, 9, 0, 0}};
    std::unique_ptr<GerenciadorTEF> gerenciador;
    bool gerenciadorAtivo = true;
    std::string requisicao, resposta, estado;
    TelaCartaoFalsa telaCartao;
    std::unique_ptr<MotorCartaoTeste> cartao;
    std::string arquivoOperador;
    std::unique_ptr<ApresentadorRegistrado> registrado;
};
