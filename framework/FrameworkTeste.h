/*
 * Lets a test follow documents and views without a screen, by turning calls into plain vectors and
 * counters. A posted notice stops in postados: nothing here passes it on, so the test takes it
 * from there and delivers it itself if it wants to. The view keeps one text per call, numbers
 * included, so a whole sequence can be compared in one step.
 */
#pragma once
// Fakes of the framework tests: a main frame that records what the
// documents tell it, a holder of an int record, and a view that records the
// operations a notice became.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/QHZVFCDadosClasseTempl.h"
#include "framework/QHZVFCDocument.h"
#include "framework/QHZVFCMolduraBase.h"
#include "framework/QHZVFCView.h"

class MolduraFalsa : public CQHZVFCMolduraBase {
public:
    // Registers itself as the main frame for as long as it lives. The destructor sets null and
    // does not bring back an earlier frame, so keep one at a time.
    MolduraFalsa() { CQHZVFCMolduraBase::DefinePrincipal(this); }
    ~MolduraFalsa() override { CQHZVFCMolduraBase::DefinePrincipal(nullptr); }

    CQHZVFCDocument* DocumentoAtivo() override { return documento; }
    bool TemVisaoAtiva() override { return visaoAtiva; }
    void EmpresaAlterada(const std::string& razao) override { razoes.push_back(razao); }
    void RestauraTitulo() override { ++titulosRestaurados; }
    void SetUsuarioBase(const std::string& usuario, const std::string& empresa) override {
        usuarioBase.push_back(usuario + "|" + empresa);
    }
    void PostaNotificacao(std::unique_ptr<AvisoFramework> aviso) override {
        // The notice may come from a worker thread while the test waits, so the vector is changed
        // under the lock that EsperaPostados also takes.
        std::lock_guard<std::mutex> trava(mutex);
        postados.push_back(std::move(aviso));
        condicao.notify_all();
    }
    // Waits until n notices were posted (the worker posts them promptly).
    bool EsperaPostados(std::size_t n) {
        std::unique_lock<std::mutex> trava(mutex);
        // The condition is checked before waiting, so notices posted earlier count and the call
        // returns at once. After 30 seconds without enough of them it gives false, so a test fails
        // instead of hanging.
        return condicao.wait_for(trava, std::chrono::seconds(30),
                                 [&] { return postados.size() >= n; });
    }

    CQHZVFCDocument* documento = nullptr;
    bool visaoAtiva = true;
    std::vector<std::string> razoes;
    std::vector<std::string> usuarioBase;
    int titulosRestaurados = 0;
    std::mutex mutex;
    std::condition_variable condicao;
    std::vector<std::unique_ptr<AvisoFramework>> postados;
};

struct RegistroInt {
    int valor = 0;
    bool operator!=(const RegistroInt& outro) const { return valor != outro.valor; }
};
using DadosInt = CQHZVFCDadosClasseTempl<RegistroInt>;

class VisaoTeste : public CQHZVFCViewWx {
public:
    void OnSelecao(uintptr_t v1, uintptr_t v2, CQHZVFCView*) override {
        chamadas.push_back("Selecao " + std::to_string(v1) + "," + std::to_string(v2));
    }
    void OnRegistro(int32_t posicao) override { chamadas.push_back("Registro " + std::to_string(posicao)); }
    void OnRegistros(int n, const std::vector<int32_t>*) override {
        chamadas.push_back("Registros " + std::to_string(n));
    }
    void OnGravado(CQHZVFCDados*) override { chamadas.push_back("Gravado"); }
    void OnGravadoResultado(CQHZVFCDados*, int32_t r) override {
        chamadas.push_back("GravadoResultado " + std::to_string(r));
    }
    void OnGravados(int n, CQHZVFCDados* const*) override { chamadas.push_back("Gravados " + std::to_string(n)); }
    void OnGravadosResultado(int n, CQHZVFCDados* const*, int32_t r) override {
        chamadas.push_back("GravadosResultado " + std::to_string(n) + "," + std::to_string(r));
    }
    void OnCopia(CQHZVFCDados* d) override {
        // A null record is written as "Copia -1". Any other must be a DadosInt, since the cast is
        // not checked.
        chamadas.push_back("Copia " + std::to_string(d ? static_cast<DadosInt*>(d)->m_atual.valor : -1));
    }
    void OnInclusao() override { chamadas.push_back("Inclusao"); }
    void OnInicializa() override { chamadas.push_back("Inicializa"); }
    void OnFinaliza() override { chamadas.push_back("Finaliza"); }
    void OnFechaEmpresa() override { chamadas.push_back("FechaEmpresa"); }
    void SelecionaLinhaAtual() override { chamadas.push_back("SelecionaLinhaAtual"); }
    void ReselecionaLinha() override { chamadas.push_back("ReselecionaLinha"); }
    void RestauraSelecao() override { chamadas.push_back("RestauraSelecao"); }

    std::vector<std::string> chamadas;
};
