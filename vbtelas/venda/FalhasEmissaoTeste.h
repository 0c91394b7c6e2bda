#pragma once
// Crash-injection harness over the coupon engine. A flow runs once in a
// child to record its steps (watched file rewrites, printer commands); then,
// for every step and fault, engine A runs it again in a forked child from
// the same starting folder with the fault armed and is dropped without
// cleanup; engine B starts in another process over the same printer state,
// recovery file and journalled back end, and the fixture's invariants are
// checked there. A fixture supplies Preparo, Executa and Verifica, and calls
// GuardaInicio at the end of its SetUp. Base is the engine fixture the flows
// run on (EmissaoCupomTeste, or one derived from it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "test/support/InjecaoFalhas.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/ProcessoFilho.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

// Every run rewrites the printer's state, with an fsync, some hundred times:
// the folders of these tests live in memory where the system offers it.
class PastasNaMemoria {
protected:
    PastasNaMemoria() {
        if (const char* t = std::getenv("TMPDIR")) antes_ = t;
        if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    }
    ~PastasNaMemoria() {
        if (antes_) {
            setenv("TMPDIR", antes_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> antes_;
};

template <class Fluxo, class Base = EmissaoCupomTeste>
class FalhasEmissaoTeste : private PastasNaMemoria,
                           public Base,
                           public ::testing::WithParamInterface<Fluxo> {
protected:
    using Falha = InjecaoFalhas::Falha;
    using Passo = InjecaoFalhas::Passo;

    // What the flow needs before its steps count; false when it cannot.
    virtual bool Preparo(Fluxo f) = 0;
    virtual bool Executa(Fluxo f) = 0;
    // Engine B starts and recovers; then the invariants, in words.
    virtual void Verifica(Fluxo f, std::vector<std::string>& problemas) = 0;
    virtual bool Aplicavel(Falha, Fluxo) const { return true; }

    void TearDown() override {
        InjecaoFalhas::Desarma();
        Base::TearDown();
    }

    // Engine B as the next start makes it: loaded, and an interrupted coupon
    // recovered; a failed load goes into the problems.
    void SobeMotorB(std::vector<std::string>& problemas) {
        this->motor = this->NovoMotor();
        if (!this->motor->CarregarDadosInicializacao()) {
            problemas.push_back("engine B did not start: warning " +
                                std::to_string(this->Aviso()));
        }
        if (this->motor->GetOperacaoExecutada() ==
            CQHControleEmissaoCupomFiscal::OperacaoCupomRecarregado) {
            this->motor->RecuperacaoCupomFiscal();
        }
    }

    // The folder as SetUp leaves it, kept for every run.
    void GuardaInicio() {
        std::filesystem::copy(this->pasta.Caminho(), copia.Arquivo("inicio"),
                              std::filesystem::copy_options::recursive);
    }
    void Restaura() {
        for (const auto& e : std::filesystem::directory_iterator(this->pasta.Caminho())) {
            std::filesystem::remove_all(e.path());
        }
        std::filesystem::copy(copia.Arquivo("inicio"), this->pasta.Caminho(),
                              std::filesystem::copy_options::recursive);
    }

    // The clean run's steps, recorded in a child.
    std::vector<Passo> GravaPassos(Fluxo f, const char* nome) {
        Restaura();
        const std::string arquivo = copia.Arquivo("passos.txt");
        Filho filho([&](Filho&) -> int {
            if (!Preparo(f)) return 3;
            InjecaoFalhas::Grava();
            const bool feito = Executa(f);
            InjecaoFalhas::Desarma();
            if (!feito) return 5;
            std::ofstream saida(arquivo);
            for (const auto& p : InjecaoFalhas::Passos()) {
                saida << static_cast<int>(p.ponto) << ' ' << p.nome << '\n';
            }
            return saida ? 0 : 4;
        });
        EXPECT_EQ(filho.Termina(), 0) << nome << ": " << filho.Fim();
        std::vector<Passo> passos;
        std::ifstream entrada(arquivo);
        int ponto = 0;
        std::string passo;
        while (entrada >> ponto >> passo) {
            passos.push_back({static_cast<pontosfalha::Ponto>(ponto), passo});
        }
        return passos;
    }

    // One run: engine A with the fault (none when armar is false), then
    // engine B and the checks, each in a process of its own.
    std::vector<std::string> Roda(Fluxo f, bool armar, size_t k, Falha falha) {
        Restaura();
        const std::string arquivo = copia.Arquivo("resultado.txt");
        std::filesystem::remove(arquivo);
        Filho executor([&](Filho&) -> int {
            std::vector<std::string> problemas;
            {
                Filho a([&](Filho&) -> int {
                    this->instala.DefineDiario(this->pasta.Caminho());
                    this->tela.aoFalharArquivo = [] { InjecaoFalhas::Morre(); };
                    if (!Preparo(f)) return 3;
                    if (armar) InjecaoFalhas::Arma(k, falha);
                    Executa(f);
                    InjecaoFalhas::Desarma();
                    return 0;
                });
                const int codigo = a.Termina();
                if (codigo == 3) problemas.push_back("engine A could not prepare the flow");
                if (codigo != 0 && codigo != InjecaoFalhas::kCodigoMorte && codigo != 3) {
                    problemas.push_back("engine A ended with code " + std::to_string(codigo));
                }
                if (armar && falha == Falha::Morte && codigo == 0) {
                    problemas.push_back("engine A never reached the step");
                }
            }
            this->instala.Reproduz(this->pasta.Caminho());
            this->tela.aoFalharArquivo = nullptr;
            Verifica(f, problemas);
            std::ofstream saida(arquivo);
            for (const auto& p : problemas) saida << p << '\n';
            return saida ? 0 : 4;
        });
        std::vector<std::string> problemas;
        if (executor.Termina() != 0) {
            problemas.push_back("the checking process failed: " + executor.Fim());
        }
        std::ifstream entrada(arquivo);
        std::string linha;
        while (std::getline(entrada, linha)) problemas.push_back(linha);
        return problemas;
    }

    // The clean run, then every applicable fault at every recorded step.
    void CadaPassoComCadaFalha(Fluxo f, const char* nome) {
        const std::vector<Passo> passos = GravaPassos(f, nome);
        ASSERT_FALSE(passos.empty());
        for (const auto& p : Roda(f, false, 0, Falha::Morte)) ADD_FAILURE() << "clean run: " << p;
        for (Falha falha : {Falha::Morte, Falha::ImpressoraDesligada, Falha::GravacaoFalha}) {
            if (!Aplicavel(falha, f)) continue;
            for (size_t k = 0; k < passos.size(); ++k) {
                if (!InjecaoFalhas::Aplicavel(falha, passos[k])) continue;
                for (const auto& p : Roda(f, true, k, falha)) {
                    ADD_FAILURE() << InjecaoFalhas::Nome(falha) << " at step " << k << " ("
                                  << InjecaoFalhas::Nome(passos[k].ponto) << ' ' << passos[k].nome
                                  << "): " << p;
                }
            }
        }
    }

    PastaTemporaria copia;
};
