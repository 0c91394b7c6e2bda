#pragma once
// The non-fiscal printer settings dialog (12166) without its window: whether
// the mini printer is used, its model, its port and whether tickets print
// when stored, kept by the driver (the stand-in: "VbPivo.ini"
// [ImpressoraNaoFiscal]). OK closes whatever the store's outcome (367 shown
// when refused).

#include <string>
#include <vector>

class ModeloConfigurarImpNaoFiscal {
public:
    static constexpr int IDD = 12166;
    static constexpr int IDC_UTILIZA = 13594;
    static constexpr int IDC_MODELO = 13595;
    static constexpr int IDC_PORTA = 13596;
    static constexpr int IDC_IMPRIME_AO_GRAVAR = 13597;

    struct Dados {
        bool utiliza = false;
        std::string modelo;
        std::string porta;
        bool imprimeAoGravar = false;
    };

    // The model list in the order of insertion, with the model values.
    static const std::vector<std::pair<std::string, int>>& Modelos();
    // The port list: the machine's serial ports, then "USB".
    static std::vector<std::string> Portas();

    // The stored settings (model and port empty when not used).
    static Dados GetDados();
    // OK: one store of the four settings (model and port empty when the
    // printer is not used); false after showing 367.
    static bool SetDados(const Dados& dados, void* dono);
};
