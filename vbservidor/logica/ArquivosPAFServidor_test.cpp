// The file commands' arguments: a period that is inverted or holds a day the
// calendar lacks is refused while the arguments are read, before any file
// is touched.
#include "vbservidor/logica/ArquivosPAFServidor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vbservidor/logica/ExportacaoServidor.h"
#include "vbservidor/logica/RegistrosPAFServidor.h"

namespace {

struct Caso {
    const char* inicio;
    const char* fim;
    bool recusado;
};

constexpr Caso kCasos[] = {
    {"20261229", "20261231", false}, {"20261231", "20270101", false},
    {"20240229", "20240229", false}, {"0", "0", false},
    {"20261231", "20261229", true},  {"20270101", "20261231", true},
    {"20260229", "20260301", true},  {"20261301", "20261302", true},
    {"20261200", "20261201", true},  {"999999999", "999999999", true},
};

std::string Le(const std::vector<std::string>& argumentos) {
    std::string erro;
    if (argumentos[0] == "--exportacao") {
        CExportacaoServidor::Pedido p;
        EXPECT_TRUE(CExportacaoServidor::LeArgumentos(argumentos, &p, &erro));
    } else {
        CArquivosPAFServidor::Pedido p;
        EXPECT_TRUE(CArquivosPAFServidor::LeArgumentos(argumentos, &p, &erro) ||
                    CRegistrosPAFServidor::LeArgumentos(argumentos, &p.dados, &erro));
    }
    return erro;
}

TEST(ArquivosPAFServidor, EveryFileCommandRefusesAnInvertedOrImpossiblePeriod) {
    for (const char* comando : {"--registros-paf", "--movimento-ecf", "--davs-emitidos"}) {
        for (const Caso& c : kCasos) {
            SCOPED_TRACE(std::string(comando) + " " + c.inicio + " " + c.fim);
            const std::string erro = Le({comando, "DEMO", "1", c.inicio, c.fim});
            EXPECT_EQ(!erro.empty(), c.recusado) << erro;
            // The reason, not the usage line.
            EXPECT_EQ(erro.find("takes"), std::string::npos) << erro;
        }
    }
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string("--exportacao ") + c.inicio + " " + c.fim);
        const std::string erro = Le({"--exportacao", "DEMO", "CUP", "1", "1", "0", c.inicio, c.fim});
        EXPECT_EQ(!erro.empty(), c.recusado) << erro;
    }
    // The products' export takes no period.
    EXPECT_TRUE(Le({"--exportacao", "DEMO", "PRO", "0", "20261231", "1"}).empty());
}

}  // namespace
