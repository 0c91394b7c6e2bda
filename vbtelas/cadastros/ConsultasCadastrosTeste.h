#pragma once
// What the look-up tests of this folder share: the kit's look-up fixture
// with the messages of this folder's edits, and a maker of fake look-up
// dialogs that sees the list each opening received.

#include <fstream>
#include <functional>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/ConsultaTeste.h"

class ConsultasCadastrosTeste : public ConsultaTeste {
protected:
    void SetUp() override {
        ConsultaTeste::SetUp();
        std::ofstream arquivo(pasta.Arquivo("zvqhmens.txt"), std::ios::binary | std::ios::app);
        for (int n : {420, 421, 422, 632, 715}) arquivo << "000" << n << " Mensagem " << n << "\r\n";
    }
    // A connection over the test back end, started for EMP01.
    CQHBufferDados& Conexoes() {
        if (rotinas.GetEmpresa().empty()) {
            EXPECT_EQ(rotinas.Inicializa("EMP01", 1, 1), 0);
        }
        return *rotinas.GetConexoes();
    }
    // A fake dialog that runs `age` on what the edit handed in and answers.
    void RegistraFalso(uint32_t id, std::function<int(ConsultaTela&)> age) {
        registrados.push_back(id);
        CFabricaTelas::Registra(id, [this, age](const ContextoTela& c) {
            ++aberturas;
            return age(*c.consulta);
        });
    }

    CQHBaseParaRotinas rotinas;
};
