#pragma once
// A presenter for tests: records every box shown and answers with scripted
// buttons (the box's default button once the script runs out). While it
// lives it is the presenter in force and the process ending throws
// SaidaDoProcesso instead of ending the test binary.

#include <deque>
#include <string>
#include <vector>

#include "plataforma/Apresentador.h"

struct SaidaDoProcesso {
    int codigo;
};

class ApresentadorFalso : public Apresentador {
public:
    ApresentadorFalso() {
        Apresentador::Define(this);
        Apresentador::DefineEncerramento([](int codigo) { throw SaidaDoProcesso{codigo}; });
    }
    ~ApresentadorFalso() override {
        if (&Apresentador::Atual() == this) Apresentador::Define(nullptr);
        Apresentador::DefineEncerramento({});
    }
    ApresentadorFalso(const ApresentadorFalso&) = delete;
    ApresentadorFalso& operator=(const ApresentadorFalso&) = delete;

    int Mostra(const CaixaMensagem& caixa) override {
        caixas.push_back(caixa);
        if (respostas.empty()) return BotaoPadrao(caixa.estilo);
        int r = respostas.front();
        respostas.pop_front();
        return r;
    }
    void MostraErroFatal(const CaixaMensagem& caixa) override { fatais.push_back(caixa); }

    std::deque<int> respostas;  // answers for the next boxes, in order
    std::vector<CaixaMensagem> caixas;
    std::vector<CaixaMensagem> fatais;
};
