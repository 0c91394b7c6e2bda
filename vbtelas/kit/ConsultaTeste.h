#pragma once
// What the look-up edit tests share: a temporary settings folder with the
// messages the edits show, the in-memory back end, the scripted presenter
// and a fake clock; makers of fake look-up dialogs are removed afterwards.

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/RelogioFalso.h"
#include "vbtelas/kit/FabricaTelas.h"

class ConsultaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        std::ofstream arquivo(pasta.Arquivo("zvqhmens.txt"), std::ios::binary);
        for (int n : {100, 101, 102, 103, 104, 105, 106, 107, 108, 121, 152, 173, 200, 274, 431, 451})
            arquivo << "000" << n << " Mensagem " << n << "\r\n";
        arquivo.close();
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                                         pasta.Caminho()));
        Relogio::Define(&relogio);
    }
    void TearDown() override {
        for (uint32_t id : registrados) CFabricaTelas::Registra(id, {});
        unsetenv("VB_REGISTRY");
    }
    std::vector<int32_t> Mensagens() const {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }
    // A fake dialog: counts its openings, keeps what it got, answers.
    void RegistraDialogo(uint32_t id, int resposta, uint32_t escolhido = 0, uint64_t chave = 0) {
        registrados.push_back(id);
        CFabricaTelas::Registra(id, [this, resposta, escolhido, chave](const ContextoTela& c) {
            ++aberturas;
            contexto = c;
            if (c.consulta) {
                consulta = *c.consulta;
                if (resposta == IDOK) {
                    c.consulta->ponteiroEscolhido = escolhido;
                    c.consulta->chaveEscolhida = chave;
                }
            }
            return resposta;
        });
    }

    PastaTemporaria pasta;
    RelogioFalso relogio{{2026, 12, 14, 10, 0, 0}};
    CInstalaAcessoTeste instala;
    CDadosAcessoTeste& dados = instala.Dados();
    ApresentadorFalso apresentador;
    std::vector<uint32_t> registrados;
    int aberturas = 0;
    ContextoTela contexto;
    ConsultaTela consulta;
};
