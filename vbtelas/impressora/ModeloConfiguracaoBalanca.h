#pragma once
// The scale settings dialog (11167) without its window: the serial settings
// of the till's scale, stored in the scale library ("Aplicar", and "OK"
// before it closes) and tested by one reading of what is stored ("Testar").

#include <cstdint>
#include <functional>
#include <string>

#include "plataforma/DriverBalanca.h"

class ModeloConfiguracaoBalanca {
public:
    static constexpr int IDD = 11167;
    static constexpr int IDC_MODELO = 14037;
    static constexpr int IDC_BITS_POR_SEGUNDO = 14038;
    static constexpr int IDC_PARIDADE = 14039;
    static constexpr int IDC_BITS_DE_PARADA = 14040;
    static constexpr int IDC_TIMEOUT = 14041;
    static constexpr int IDC_TESTAR = 14042;
    static constexpr int IDC_BITS_DE_DADOS = 14043;
    static constexpr int IDC_APLICAR = 14044;
    static constexpr int IDC_PORTA = 14045;

    // What the lists show: 0 (or -1 for parity and stop bits) when a list
    // has no selection.
    struct Tela {
        unsigned long modelo = 0;
        int porta = 0;
        unsigned long bitsPorSegundo = 0;
        uint16_t bitsDeDados = 0;
        int paridade = -1;
        int bitsDeParada = -1;
        uint16_t timeout = 0;
    };

    explicit ModeloConfiguracaoBalanca(std::function<PtrConexaoBalanca()> conexao =
                                           [] { return DriverBalanca::CriaConexao(); })
        : m_conexao(std::move(conexao)) {}

    // The stored settings, as the lists select them.
    Tela BuscaDados();
    // "Aplicar": false when a rule refused the settings (its warning shown)
    // or the library refused the store (18 shown as a warning).
    bool GravaDados(const Tela& tela, void* dono);
    // "Testar" on the stored settings: the reading shown, or 652-654.
    bool Testa(void* dono);

    static REG_VBPESAGEM_CONFIGURACOES MontaRegistro(const Tela& tela);
    // The first failing rule's message number; 0 when the record passes.
    static int32_t Valida(const REG_VBPESAGEM_CONFIGURACOES& r);

private:
    std::function<PtrConexaoBalanca()> m_conexao;
};
