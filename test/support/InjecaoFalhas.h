#pragma once
// Crash-injection harness. The steps of a flow that must survive a crash
// announce themselves through plataforma/PontosFalha.h: the rewrite of a
// watched file (before it starts, and between its temporary file and the
// rename), the removal of a watched file, each printer command (before it
// runs and after the printer kept it) and each card exchange. A clean run
// records them (Grava); then the flow runs again, usually in a forked child
// (test/support/ProcessoFilho.h), with one fault armed at step k (Arma):
//   Morte            the process ends at k with _exit, nothing cleaned up;
//   ImpressoraDesligada every printer command from k on fails as a printer
//                    switched off;
//   GravacaoFalha    every rewrite or removal of a watched file from k on
//                    fails with EIO.
// Process-wide state; one flow at a time.

#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "plataforma/PontosFalha.h"

class InjecaoFalhas {
public:
    enum class Falha { Morte, ImpressoraDesligada, GravacaoFalha };
    struct Passo {
        pontosfalha::Ponto ponto;
        std::string nome;
    };
    // Exit code of a process ended at its fault point.
    static constexpr int kCodigoMorte = 77;

    // Files whose rewrites and removal are steps (other files are not).
    static void Vigia(std::vector<std::string> arquivos) { E().vigiados = std::move(arquivos); }
    // Whether the coupon store's inner steps and the record writes are steps
    // too (not by default: most flows count whole stores).
    static void ContaGravacoes(bool contar) { E().gravacoes = contar; }
    // Steps whose name starts with one of these are not steps: those of a
    // stand-in for another program that runs in this process (the program
    // itself would outlive the one killed).
    static void Ignora(std::vector<std::string> prefixos) { E().ignorados = std::move(prefixos); }

    // Counts and records the steps from now on, with no fault.
    static void Grava() {
        Reinicia();
        E().gravando = true;
        pontosfalha::DefineObservador(&Observa);
    }
    // Counts the steps from now on and applies the fault from step k.
    static void Arma(size_t k, Falha falha) {
        Reinicia();
        E().armado = true;
        E().k = k;
        E().falha = falha;
        pontosfalha::DefineObservador(&Observa);
    }
    static void Desarma() { pontosfalha::DefineObservador(nullptr); }

    static const std::vector<Passo>& Passos() { return E().passos; }
    static size_t Contados() { return E().contador; }

    // Whether the fault makes a difference at this step (killing works
    // everywhere, the printer fails at its commands, writes at the files).
    static bool Aplicavel(Falha falha, const Passo& passo) {
        using P = pontosfalha::Ponto;
        switch (falha) {
            case Falha::Morte:
                return true;
            case Falha::ImpressoraDesligada:
                return passo.ponto == P::ComandoImpressora;
            case Falha::GravacaoFalha:
                return passo.ponto == P::GravaArquivo || passo.ponto == P::RemoveArquivo;
        }
        return false;
    }
    static const char* Nome(Falha falha) {
        switch (falha) {
            case Falha::Morte:
                return "morte";
            case Falha::ImpressoraDesligada:
                return "impressora desligada";
            case Falha::GravacaoFalha:
                return "gravacao falha";
        }
        return "?";
    }
    static const char* Nome(pontosfalha::Ponto ponto) {
        using P = pontosfalha::Ponto;
        switch (ponto) {
            case P::GravaArquivo:
                return "grava";
            case P::RenomeiaArquivo:
                return "renomeia";
            case P::RemoveArquivo:
                return "remove";
            case P::ComandoImpressora:
                return "comando";
            case P::ComandoFeito:
                return "feito";
            case P::TrocaCartao:
                return "troca";
            case P::Sincronizacao:
                return "sincronizacao";
            case P::GravaCupom:
                return "cupom";
            case P::GravaRegistro:
                return "registro";
        }
        return "?";
    }

    // Ends the process as a crash would.
    [[noreturn]] static void Morre() { _exit(kCodigoMorte); }

private:
    struct Estado {
        std::vector<std::string> vigiados;
        bool gravacoes = false;
        std::vector<std::string> ignorados;
        std::vector<Passo> passos;
        size_t contador = 0;
        bool gravando = false;
        bool armado = false;
        size_t k = 0;
        Falha falha = Falha::Morte;
    };
    static Estado& E() {
        static Estado estado;
        return estado;
    }
    static void Reinicia() {
        E().passos.clear();
        E().contador = 0;
        E().gravando = false;
        E().armado = false;
    }
    static bool Vigiado(const char* nome) {
        for (const auto& v : E().vigiados) {
            if (v == nome) return true;
        }
        return false;
    }
    static bool Ignorado(const char* nome) {
        if (nome == nullptr) return false;
        for (const auto& p : E().ignorados) {
            if (std::strncmp(nome, p.c_str(), p.size()) == 0) return true;
        }
        return false;
    }
    static bool Observa(pontosfalha::Ponto ponto, const char* nome) {
        using P = pontosfalha::Ponto;
        // The coupon store's inner steps and the record writes have tests
        // of their own; the flows driven here count whole stores unless told.
        if ((ponto == P::GravaCupom || ponto == P::GravaRegistro) && !E().gravacoes) return true;
        const bool arquivo =
            ponto == P::GravaArquivo || ponto == P::RenomeiaArquivo || ponto == P::RemoveArquivo;
        if (arquivo && !Vigiado(nome)) return true;
        if (Ignorado(nome)) return true;
        Estado& e = E();
        const size_t i = e.contador++;
        if (e.gravando) e.passos.push_back({ponto, nome ? nome : ""});
        if (!e.armado || i < e.k) return true;
        switch (e.falha) {
            case Falha::Morte:
                Morre();
            case Falha::ImpressoraDesligada:
                return ponto != P::ComandoImpressora;
            case Falha::GravacaoFalha:
                return !arquivo;
        }
        return true;
    }
};
