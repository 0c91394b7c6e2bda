#pragma once
// The two control files of a till's replicated base, each one record at
// offset 0: "QHCTRREP.DAT" (who runs the till, for which company and
// printer) and "QHCTRTRF.BLQ" (the state of the last local-base download).

#include <cstddef>
#include <cstdint>

#include "vbnucleo/registros/Leiaute.h"

#pragma pack(push, 1)
struct REG_QH_CTRL_REPLICADO {
    uint32_t PonteiroUsuario;  // the till's operator
    uint8_t Reservado4[4];
    uint32_t DataTrocaOperador;  // yyyymmdd, as the printer's control record holds it
    uint32_t HoraTrocaOperador;  // hhmmss
    char Empresa[50];            // NUL-padded; all 50 may be used
    char NumeroSerial[30];       // the till's printer, same rule
    uint8_t Reservado96[416];
};

struct REG_QH_CTRL_TRANSFERENCIA {
    uint32_t Data;              // last change, local clock, yyyymmdd
    uint32_t Hora;              // hhmmss
    uint32_t FlagsAtualizacao;  // data groups of the download
    int32_t CodigoErro;         // last failure, 0 when none
    char NumeroSerial[30];
    uint8_t Status;
    uint8_t Reservado47[209];
};
#pragma pack(pop)

VB_TAMANHO(REG_QH_CTRL_REPLICADO, 512);
VB_OFFSET(REG_QH_CTRL_REPLICADO, PonteiroUsuario, 0);
VB_OFFSET(REG_QH_CTRL_REPLICADO, DataTrocaOperador, 8);
VB_OFFSET(REG_QH_CTRL_REPLICADO, HoraTrocaOperador, 12);
VB_OFFSET(REG_QH_CTRL_REPLICADO, Empresa, 16);
VB_OFFSET(REG_QH_CTRL_REPLICADO, NumeroSerial, 66);
VB_OFFSET(REG_QH_CTRL_REPLICADO, Reservado96, 96);
VB_TAMANHO(REG_QH_CTRL_TRANSFERENCIA, 256);
VB_OFFSET(REG_QH_CTRL_TRANSFERENCIA, Data, 0);
VB_OFFSET(REG_QH_CTRL_TRANSFERENCIA, Hora, 4);
VB_OFFSET(REG_QH_CTRL_TRANSFERENCIA, FlagsAtualizacao, 8);
VB_OFFSET(REG_QH_CTRL_TRANSFERENCIA, CodigoErro, 12);
VB_OFFSET(REG_QH_CTRL_TRANSFERENCIA, NumeroSerial, 16);
VB_OFFSET(REG_QH_CTRL_TRANSFERENCIA, Status, 46);
VB_OFFSET(REG_QH_CTRL_TRANSFERENCIA, Reservado47, 47);
