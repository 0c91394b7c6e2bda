/*
 * Lays out a packed 112-byte status record and a 24-byte search filter, and wraps the record in a
 * class with accessors. All of its data is plain numbers inside the struct, so the copying and
 * comparing inherited from the base class are enough. Unlike records with lists, it has no array
 * to free after flattening.
 */
#pragma once
// Synchronisation state of one point-of-sale station: when it last took each
// group of tables from the server and last uploaded its movement.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// After the station number come ten pairs of date and time, 8 bytes per pair. Counting from 0,
// pair n starts at 4 + 8n: the stock pair is number 7 and starts at 60.
struct _REG_QH_MONITORAMENTO_SINCRONIZACAOPS {
    uint32_t PonteiroECF;
    // Date and time are separate numbers, so the date has to be compared first. By time alone,
    // 00:10 would seem older than 23:50 of the day before.
    uint32_t DataAtualizacaoCliente;
    uint32_t HoraAtualizacaoCliente;
    uint32_t DataAtualizacaoVendedor;
    uint32_t HoraAtualizacaoVendedor;
    uint32_t DataAtualizacaoFormaPagto;
    uint32_t HoraAtualizacaoFormaPagto;
    uint32_t DataAtualizacaoCondicaoPagto;
    uint32_t HoraAtualizacaoCondicaoPagto;
    uint32_t DataAtualizacaoTabPrecos;
    uint32_t HoraAtualizacaoTabPrecos;
    uint32_t DataAtualizacaoProdServ;
    uint32_t HoraAtualizacaoProdServ;
    uint32_t DataAtualizacaoECF;
    uint32_t HoraAtualizacaoECF;
    uint32_t DataAtualizacaoEstoque;
    uint32_t HoraAtualizacaoEstoque;
    uint32_t DataAtualizacaoControle;
    uint32_t HoraAtualizacaoControle;
    uint32_t DataAtualizacaoBaseCentral;
    uint32_t HoraAtualizacaoBaseCentral;
    // Has no time beside it, so two uploads on the same day cannot be told apart here.
    uint32_t DataUltimoMovimento;
    // 88 bytes of fields and 24 spare ones make 112. A new 4-byte field at 88 must reduce this
    // block to 20.
    uint8_t Reservado88[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, 112);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, PonteiroECF, 0);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoCliente, 4);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoCliente, 8);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoVendedor, 12);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoVendedor, 16);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoFormaPagto, 20);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoFormaPagto, 24);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoCondicaoPagto, 28);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoCondicaoPagto, 32);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoTabPrecos, 36);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoTabPrecos, 40);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoProdServ, 44);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoProdServ, 48);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoECF, 52);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoECF, 56);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoEstoque, 60);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoEstoque, 64);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoControle, 68);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoControle, 72);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoBaseCentral, 76);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoBaseCentral, 80);
VB_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataUltimoMovimento, 84);

// Filter of the monitoring search: 0 in a field selects every station.
#pragma pack(push, 1)
struct _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS {
    // The status record itself names only its station, so matching by branch needs the station's
    // branch from elsewhere.
    uint32_t PonteiroFilial;
    // With PonteiroFilial 7 and 0 here, the filter asks for all stations of branch 7.
    uint32_t PonteiroECF;
    uint8_t Reservado8[16];
};
#pragma pack(pop)
// 4 + 4 + 16 = 24 bytes.
VB_TAMANHO(_REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS, 24);
VB_OFFSET(_REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS, PonteiroFilial, 0);
VB_OFFSET(_REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS, PonteiroECF, 4);

class CQHDadosMonitoramentoSincronizacao
    : public CQHDadosReg<_REG_QH_MONITORAMENTO_SINCRONIZACAOPS> {
public:
    ~CQHDadosMonitoramentoSincronizacao() override;

    // Each accessor reaches one number only, so code that records an update must set the date and
    // the time of the pair in two calls.
    VB_CAMPO(uint32_t, PonteiroECF);
    VB_CAMPO(uint32_t, DataAtualizacaoCliente);
    VB_CAMPO(uint32_t, HoraAtualizacaoCliente);
    VB_CAMPO(uint32_t, DataAtualizacaoVendedor);
    VB_CAMPO(uint32_t, HoraAtualizacaoVendedor);
    VB_CAMPO(uint32_t, DataAtualizacaoFormaPagto);
    VB_CAMPO(uint32_t, HoraAtualizacaoFormaPagto);
    VB_CAMPO(uint32_t, DataAtualizacaoCondicaoPagto);
    VB_CAMPO(uint32_t, HoraAtualizacaoCondicaoPagto);
    VB_CAMPO(uint32_t, DataAtualizacaoTabPrecos);
    VB_CAMPO(uint32_t, HoraAtualizacaoTabPrecos);
    VB_CAMPO(uint32_t, DataAtualizacaoProdServ);
    VB_CAMPO(uint32_t, HoraAtualizacaoProdServ);
    VB_CAMPO(uint32_t, DataAtualizacaoECF);
    VB_CAMPO(uint32_t, HoraAtualizacaoECF);
    VB_CAMPO(uint32_t, DataAtualizacaoEstoque);
    VB_CAMPO(uint32_t, HoraAtualizacaoEstoque);
    VB_CAMPO(uint32_t, DataAtualizacaoControle);
    VB_CAMPO(uint32_t, HoraAtualizacaoControle);
    VB_CAMPO(uint32_t, DataAtualizacaoBaseCentral);
    VB_CAMPO(uint32_t, HoraAtualizacaoBaseCentral);
    VB_CAMPO(uint32_t, DataUltimoMovimento);
};
