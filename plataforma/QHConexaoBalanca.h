#pragma once
// The scale connection that the scale library publishes. The system never
// links the library: it loads it (plataforma/DriverBalanca.h) and reaches a
// connection through this interface and the entry points below.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"

#pragma pack(push, 1)

// The scale's serial settings as the settings screen exchanges them.
struct REG_VBPESAGEM_CONFIGURACOES {
    uint32_t Modelo;  // CQHConexaoBalanca::EModeloBalanca; 0 none
    uint32_t BitsPorSegundo;
    int16_t BitsDeDados;
    int16_t Paridade;      // Windows parity code; -1 none chosen
    int16_t BitsDeParada;  // Windows stop-bits code; -1 none chosen
    int16_t Timeout;       // milliseconds
    uint8_t Reservado1[2];
    uint8_t EmUso;  // 1 when a model is chosen
    uint8_t Porta;  // n of "COM%d"; 0 none
    uint8_t Reservado2[20];
};
static_assert(sizeof(REG_VBPESAGEM_CONFIGURACOES) == 40);
static_assert(offsetof(REG_VBPESAGEM_CONFIGURACOES, BitsPorSegundo) == 4);
static_assert(offsetof(REG_VBPESAGEM_CONFIGURACOES, BitsDeDados) == 8);
static_assert(offsetof(REG_VBPESAGEM_CONFIGURACOES, Paridade) == 10);
static_assert(offsetof(REG_VBPESAGEM_CONFIGURACOES, BitsDeParada) == 12);
static_assert(offsetof(REG_VBPESAGEM_CONFIGURACOES, Timeout) == 14);
static_assert(offsetof(REG_VBPESAGEM_CONFIGURACOES, EmUso) == 18);
static_assert(offsetof(REG_VBPESAGEM_CONFIGURACOES, Porta) == 19);

// One reading: a weight, or an amount of money from a price-computing scale.
struct REG_VBPESAGEM_LEITURA {
    CURRENCY Valor;
    uint8_t Tipo;  // CQHConexaoBalanca::eLeituraValor for an amount, else a weight
    uint8_t Reservado[7];
};
static_assert(sizeof(REG_VBPESAGEM_LEITURA) == 16);
static_assert(offsetof(REG_VBPESAGEM_LEITURA, Tipo) == 8);

#pragma pack(pop)

class CQHConexaoBalanca {
public:
    enum EModeloBalanca : uint32_t {
        eModeloNenhum = 0,
        eModeloPeso = 1,   // gives the weight on the pan
        eModeloPreco = 2,  // price-computing: gives the amount to pay
    };
    enum ETipoLeitura : uint8_t { eLeituraPeso = 1, eLeituraValor = 2 };

    // Numbers of GetCodigoUltimoErro (message numbers of the messages file).
    static constexpr uint32_t kErroInicio = 653;   // scale not configured or not started
    static constexpr uint32_t kErroLeitura = 654;  // no reading file, garbled or unstable reading

    virtual ~CQHConexaoBalanca() = default;
    CQHConexaoBalanca(const CQHConexaoBalanca&) = delete;
    CQHConexaoBalanca& operator=(const CQHConexaoBalanca&) = delete;

    // The name of a model for the settings screen; empty for an unknown one.
    virtual const char* GetNomeBalanca(uint32_t modelo) const = 0;

    // Opens the scale of the stored settings; false when no model is in use.
    virtual bool InstanciaBalanca() = 0;
    // Closes the scale; true also when it was never opened.
    virtual bool LiberaBalanca() = 0;
    // One stable reading into the record (zeroed first).
    virtual bool FazLeitura(REG_VBPESAGEM_LEITURA* leitura) = 0;

    virtual bool GetConfiguracoes(REG_VBPESAGEM_CONFIGURACOES* configuracoes) = 0;
    virtual bool SetConfiguracoes(const REG_VBPESAGEM_CONFIGURACOES* configuracoes) = 0;

    virtual uint32_t GetCodigoUltimoErro() const = 0;

protected:
    CQHConexaoBalanca() = default;
};

// Entry points of the scale library, looked up by name after loading it.
inline constexpr uint32_t kVersaoInterfaceVbPesagem = 1;
extern "C" {
uint32_t VbPesagem_VersaoInterface();
// A new connection, not yet opened; null when none can be made.
CQHConexaoBalanca* VbPesagem_CriaConexaoBalanca();
void VbPesagem_DestroiConexaoBalanca(CQHConexaoBalanca* conexao);
}
