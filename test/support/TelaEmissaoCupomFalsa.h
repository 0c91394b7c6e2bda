#pragma once
// A scripted screen for the coupon engine: records every call in order and
// answers from scripts (dialogs, authorisations, scale answers, free-text
// boxes); once a script runs out the dialog is cancelled, the authorisation
// refused, the scale given up and a box answers its default button.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/Apresentador.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class TelaEmissaoCupomFalsa : public CQHTelaEmissaoCupom {
public:
    // What a scripted dialog does: its result, and optionally a change it
    // makes to the engine before it closes (a seller chosen, the next
    // activity requested).
    struct RespostaDialogo {
        bool ok = false;
        std::function<void(CQHControleEmissaoCupomFiscal&)> efeito;
    };

    void MostraMensagem(const std::string& texto, JanelaTela) override {
        chamadas.push_back("mensagem:" + texto);
        mensagens.push_back(texto);
        mensagemVisivel = true;
    }
    void EscondeMensagem() override {
        chamadas.push_back("esconde");
        mensagemVisivel = false;
    }
    void BloqueiaEntrada(bool bloquear) override {
        chamadas.push_back(bloquear ? "bloqueia" : "desbloqueia");
        entradaBloqueada = bloquear;
    }
    void PreApresentacao(bool manter) override {
        chamadas.push_back("preapresentacao");
        entradaBloqueada = manter;
    }
    void TrazParaFrente(JanelaTela) override { chamadas.push_back("frente"); }
    void MostraErro(const CQHDadosErro& erro, JanelaTela) override {
        chamadas.push_back("erro:" + std::to_string(erro.GetCodigoErro()));
        erros.push_back(erro.GetCodigoErro());
        textosErro.push_back(erro.GetMensagemErro());
        if (aoMostrarErro) aoMostrarErro();
    }
    int MostraTexto(const std::string& texto, uint32_t estilo, JanelaTela) override {
        chamadas.push_back("texto");
        textos.push_back(texto);
        if (respostasTexto.empty()) return Apresentador::BotaoPadrao(estilo);
        int r = respostasTexto.front();
        respostasTexto.pop_front();
        return r;
    }
    Autorizacao SolicitaAutorizacao() override {
        chamadas.push_back("autorizacao");
        if (autorizacoes.empty()) return {};
        Autorizacao a = autorizacoes.front();
        autorizacoes.pop_front();
        return a;
    }
    RespostaBalanca MensagemBalanca(CQHControleEmissaoCupomFiscal&,
                                    const std::string& texto) override {
        chamadas.push_back("balanca");
        textosBalanca.push_back(texto);
        if (aoPerguntarBalanca) aoPerguntarBalanca();
        if (balanca.empty()) return {};
        RespostaBalanca r = balanca.front();
        balanca.pop_front();
        return r;
    }
    bool AbreDialogo(Dialogo dialogo, CQHControleEmissaoCupomFiscal& motor) override {
        chamadas.push_back("dialogo:" + std::to_string(static_cast<int>(dialogo)));
        dialogos.push_back(static_cast<int>(dialogo));
        if (respostasDialogo.empty())
            return aoAbrirDialogo ? aoAbrirDialogo(dialogo, motor) : false;
        RespostaDialogo r = respostasDialogo.front();
        respostasDialogo.pop_front();
        if (r.efeito) r.efeito(motor);
        return r.ok;
    }
    // The cheque receipt (dialog 12135) runs aoReceberCheque.
    void RecebimentoCheque(CQHControleEmissaoCupomFiscal& motor,
                           CQHDadosCupomFormaPagamento& forma) override {
        chamadas.push_back("dialogo:12135");
        if (aoReceberCheque) aoReceberCheque(motor, forma);
    }
    void AvisaFalhaArquivoRecuperacao(const std::string& motivo) override {
        chamadas.push_back("falha-arquivo");
        falhasArquivo.push_back(motivo);
        if (aoFalharArquivo) aoFalharArquivo();
    }

    std::vector<std::string> chamadas;
    std::vector<std::string> mensagens;
    std::vector<std::string> textos;
    std::vector<uint32_t> erros;
    std::vector<std::string> textosErro;  // the error records' own texts
    std::vector<int> dialogos;
    std::vector<std::string> falhasArquivo;
    std::vector<std::string> textosBalanca;
    bool mensagemVisivel = false;
    bool entradaBloqueada = false;

    std::deque<int> respostasTexto;
    std::deque<Autorizacao> autorizacoes;
    std::deque<RespostaBalanca> balanca;
    std::deque<RespostaDialogo> respostasDialogo;
    // Opens a dialog no scripted answer covers (none: false).
    std::function<bool(Dialogo, CQHControleEmissaoCupomFiscal&)> aoAbrirDialogo;
    // Runs when the engine reports a stubborn recovery-file failure (the
    // harness ends the process there).
    std::function<void()> aoFalharArquivo;
    // The cheque receipt's steps (none: the dialog closes at once).
    std::function<void(CQHControleEmissaoCupomFiscal&, CQHDadosCupomFormaPagamento&)>
        aoReceberCheque;
    // Runs after an error box (the operator fixes what it names...).
    std::function<void()> aoMostrarErro;
    // Runs as the scale dialog is shown (the operator loads the pan...).
    std::function<void()> aoPerguntarBalanca;
};
