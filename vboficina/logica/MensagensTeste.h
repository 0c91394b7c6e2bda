/*
 * Prepares the surroundings a test needs before service-order logic can look up its messages, and
 * turns the boxes recorded by the presenter into a plain list of numbers. The constructor works in
 * a fixed order: environment variable, messages file, then the setting that names the folder.
 */
#pragma once
// A messages file with the numbers the service-order logic shows, in a
// temporary settings folder, and the fake presenter that records them.

#include <cstdlib>
#include <fstream>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/ApresentadorFalso.h"
#include "test/support/PastaTemporaria.h"

class MensagensOficinaTeste {
public:
    MensagensOficinaTeste() {
        // Set before GravaTexto below, so that the setting is written under the temporary folder.
        setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the setting points to it. Binary mode keeps each \r\n as written.
        std::ofstream(pasta.Arquivo("zvqhmens.txt"), std::ios::binary)
            << "000132 Saldo insuficiente. Incluir assim mesmo?\r\n"
               "000133 Produto sem preco na tabela. Usar a tabela 1?\r\n"
               "000430 A ordem sera cancelada. Continuar?\r\n"
               "000434 A filial nao emite DAV-OS\r\n"
               "000460 Informe o tipo\r\n"
               "000461 Informe o renavam\r\n"
               "000462 Informe a placa\r\n"
               "000463 Informe o ano\r\n"
               "000464 Informe a marca\r\n"
               "000465 Informe o modelo\r\n"
               "000466 Informe o numero de serie\r\n";
        Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo", "Mensagens",
                             pasta.Caminho());
    }
    ~MensagensOficinaTeste() { unsetenv("VB_REGISTRY"); }

    std::vector<int32_t> Caixas() const {
        std::vector<int32_t> n;
        for (const auto& c : apresentador.caixas) n.push_back(c.numero);
        return n;
    }

    PastaTemporaria pasta;
    ApresentadorFalso apresentador;
};
