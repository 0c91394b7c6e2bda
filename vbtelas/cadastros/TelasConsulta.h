#pragma once
// Puts the thirteen look-up dialogs in the kit's screen factory, so that F4
// on a look-up edit opens its dialog: clients (12106), users (12207),
// products (12108), payment forms (12112) and conditions (12113), messages
// (12129), branches (12104), salespeople (12105), price tables (12107),
// fiscal printers (12132), equipment (12175), makes and models (12174) and
// stock batches (12201). Each runs resizable with the opener's company,
// user, session and connection over the list the edit hands in, and answers
// the chosen record's pointer (stock batches: the chosen batch).

void RegistraTelasConsulta();
